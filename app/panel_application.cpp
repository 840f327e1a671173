#include "app/panel_application.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "app/program_texts.h"

PanelApplication::ProgramFolderLeftOut::ProgramFolderLeftOut() {
#ifndef Q_OS_WIN  // Qt for Windows loads no plugin at all
    // Qt would otherwise take the desktop's platform theme: under GNOME, Xfce and the like, its
    // GTK theme, which loads GTK, and GTK loads modules from the folders and names its own
    // variables give (GTK_PATH, GTK_MODULES, GIO_EXTRA_MODULES, a settings file under
    // XDG_CONFIG_HOME ...), the current folder among them. Qt's own theme, style and dialogs serve
    // the panel; a GTK theme asked for by name is not taken either.
    QGuiApplication::setDesktopSettingsAware(false);
    if (qgetenv("QT_QPA_PLATFORMTHEME").toLower().contains("gtk"))
        qunsetenv("QT_QPA_PLATFORMTHEME");
    // When the QApplication is built, Qt adds the program's folder to its plugin search, then
    // replays the changes made to the search before: a folder removed before is removed again,
    // but only one that was in the search then. So the folder is put in first, through
    // QT_PLUGIN_PATH, and removed; the variable is then as it was, for Qt to read again.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString programFolder = QFileInfo(program).absolutePath();
    const bool hadPluginPath = qEnvironmentVariableIsSet("QT_PLUGIN_PATH");
    const QByteArray pluginPath = qgetenv("QT_PLUGIN_PATH");
    qputenv("QT_PLUGIN_PATH", QFile::encodeName(programFolder));
    QCoreApplication::libraryPaths();
    QCoreApplication::removeLibraryPath(programFolder);
    if (hadPluginPath)
        qputenv("QT_PLUGIN_PATH", pluginPath);
    else
        qunsetenv("QT_PLUGIN_PATH");
#endif
}

PanelApplication::PanelApplication(char** argv) : app_(argc_, argv) {
    installProgramTexts();
}
