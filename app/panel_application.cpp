#include "app/panel_application.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "app/program_texts.h"

PanelApplication::ProgramFolderLeftOut::ProgramFolderLeftOut() {
#ifndef Q_OS_WIN  // Qt for Windows loads no plugin at all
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
