#pragma once

#include <QObject>

// A stand-in for a Qt plugin planted where Qt's plugin search must not look: it says it is the
// platform theme "planted", which Qt loads at start when QT_QPA_PLATFORMTHEME names it, from the
// platformthemes/ folder of each plugin folder and from QT_QPA_PLATFORM_PLUGIN_PATH itself.
// Loading it leaves the mark of planted_library.cpp; it is no theme, so Qt goes on with its own.
class PlantedQtPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformThemeFactoryInterface.5.1" FILE
                          "planted_qt_plugin.json")
};
