#include "app/panel_application.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/program_file.h"
#include "app/program_texts.h"

PanelApplication::QtArguments::QtArguments(const char* program, char** words)
    : argv{words[0], nullptr} {
#ifndef Q_OS_WIN  // Qt for Windows loads no plugin at all
    // Qt would otherwise take the desktop's platform theme: under GNOME, Xfce and the like, its
    // GTK theme, which loads GTK, and GTK loads modules from the folders and names its own
    // variables give (GTK_PATH, GTK_MODULES, GIO_EXTRA_MODULES, a settings file under
    // XDG_CONFIG_HOME ...), the current folder among them. Qt's own theme, style and dialogs serve
    // the panel; a GTK theme asked for by name is not taken either.
    QGuiApplication::setDesktopSettingsAware(false);
    if (qgetenv("QT_QPA_PLATFORMTHEME").toLower().contains("gtk"))
        qunsetenv("QT_QPA_PLATFORMTHEME");
    // Qt takes the program's file from /proc/self/exe, and without /proc from its first word,
    // resolved from the current folder or PATH (and failing that, takes the current folder for
    // the program's). So its first word is the program's own file, named in full.
    const std::optional<ProgramFile> file = programFile();
    if (!file) {
        const std::string said =
            programText("PanelApplication",
                        QT_TRANSLATE_NOOP("PanelApplication",
                                          "%1: cannot open its window: neither /proc nor the "
                                          "name it was started by leads to its own file"))
                .arg(QString::fromUtf8(program))
                .toStdString();
        std::fprintf(stderr, "%s\n", said.c_str());
        std::exit(1);
    }
    firstWord = file->path;
    argv[0] = firstWord.data();
    // When the QApplication is built, Qt adds the program's folder to its plugin search, then
    // replays the changes made to the search before: a folder removed before is removed again,
    // but only one that was in the search then. So the folder is put in first, through
    // QT_PLUGIN_PATH, and removed; the variable is then as it was, for Qt to read again.
    const QString programFolder = QFileInfo(QFile::decodeName(file->path.c_str())).absolutePath();
    const bool hadPluginPath = qEnvironmentVariableIsSet("QT_PLUGIN_PATH");
    const QByteArray pluginPath = qgetenv("QT_PLUGIN_PATH");
    qputenv("QT_PLUGIN_PATH", QFile::encodeName(programFolder));
    QCoreApplication::libraryPaths();
    QCoreApplication::removeLibraryPath(programFolder);
    if (hadPluginPath)
        qputenv("QT_PLUGIN_PATH", pluginPath);
    else
        qunsetenv("QT_PLUGIN_PATH");
#else
    Q_UNUSED(program);
#endif
}

PanelApplication::PanelApplication(const char* program, char** words)
    : qtArguments_(program, words),
      displayRequired_(program),
      app_(qtArguments_.argc, qtArguments_.argv.data()) {
    displayRequired_.applicationStands();
    installProgramTexts();
}
