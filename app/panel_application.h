#pragma once

#include <QApplication>

#include <array>
#include <string>

#include "app/display_required.h"

// The Qt application of both programs. Qt gets no words of the command line (it would otherwise
// take its own: -platform, -stylesheet, -reverse ...). It loads its plugins from its installed
// plugin folder and the entries of QT_PLUGIN_PATH and QT_QPA_PLATFORM_PLUGIN_PATH only (which
// restartWithTrustedLibraryPaths has left absolute), never from the program's own folder; the
// program's embedded qt.conf (app/qt.conf.in) keeps Qt from reading one beside it. On Windows,
// Qt (scripts/windows-qt) loads no plugin at all. The programs' texts and Qt's own, the log pane's
// context menu among them, are in the user's language (app/program_texts.h). Without a display it
// says so and ends (app/display_required.h).
class PanelApplication {
public:
    // `program` names the program in the line that says it cannot start.
    PanelApplication(const char* program, char** words);
    PanelApplication(const PanelApplication&) = delete;
    PanelApplication& operator=(const PanelApplication&) = delete;

    int exec() { return QApplication::exec(); }

private:
    // The words Qt is given: one, the program. On Linux that is the program's own file in full,
    // from which Qt takes the program's folder should /proc be missing, and that folder is left
    // out of Qt's plugin search; done before the QApplication exists, which loads the first
    // plugins.
    struct QtArguments {
        QtArguments(const char* program, char** words);
        std::string firstWord;
        int argc = 1;
        std::array<char*, 2> argv;
    };

    QtArguments qtArguments_;
    DisplayRequired displayRequired_;
    QApplication app_;
};
