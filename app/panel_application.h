#pragma once

#include <QApplication>

// The Qt application of both programs. Qt gets no words of the command line (it would otherwise
// take its own: -platform, -stylesheet, -reverse ...). It loads its plugins from its installed
// plugin folder and the entries of QT_PLUGIN_PATH and QT_QPA_PLATFORM_PLUGIN_PATH only (which
// restartWithTrustedLibraryPaths has left absolute), never from the program's own folder; the
// program's embedded qt.conf (app/qt.conf.in) keeps Qt from reading one beside it. On Windows,
// Qt (scripts/windows-qt) loads no plugin at all. The programs' texts and Qt's own, the log pane's
// context menu among them, are in the user's language (app/program_texts.h).
class PanelApplication {
public:
    explicit PanelApplication(char** argv);
    PanelApplication(const PanelApplication&) = delete;
    PanelApplication& operator=(const PanelApplication&) = delete;

    int exec() { return QApplication::exec(); }

private:
    // Leaves the program's folder out of Qt's plugin search; done before the QApplication exists,
    // which loads the first plugins.
    struct ProgramFolderLeftOut {
        ProgramFolderLeftOut();
    };

    const ProgramFolderLeftOut programFolderLeftOut_;
    int argc_ = 1;
    QApplication app_;
};
