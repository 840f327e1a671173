// The Qt application both programs run: where it takes Qt's plugins and its own texts from.
#include "app/panel_application.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/program_texts.h"

namespace {

TEST(PanelApplication, TakesQtsPluginsFromQtsInstalledFolderOnly) {
    EXPECT_EQ(QLibraryInfo::path(QLibraryInfo::PluginsPath), QStringLiteral(QT_PLUGINS));
    // QT_PLUGIN_PATH is unset here, so Qt's folder is all there is.
    EXPECT_EQ(QCoreApplication::libraryPaths(), QStringList{QStringLiteral(QT_PLUGINS)});
    EXPECT_FALSE(QCoreApplication::libraryPaths().contains(QCoreApplication::applicationDirPath()));
}

bool holdsJapanese(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
}

// This program is run once with a Japanese LANG and once with an English one (tests/app).
bool userIsJapanese() {
    return QLocale::system().language() == QLocale::Japanese;
}

TEST(PanelApplication, TheLogPanesContextMenuSpeaksTheUsersLanguage) {
    QPlainTextEdit pane;
    const std::unique_ptr<QMenu> menu(pane.createStandardContextMenu());
    int named = 0;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        ++named;
        EXPECT_EQ(holdsJapanese(action->text()), userIsJapanese()) << action->text().toStdString();
    }
    EXPECT_GE(named, 5);  // undo, redo, cut, copy, paste, delete, select all
}

// The programs' own texts, through tr() and before the application exists alike.
TEST(PanelApplication, TheProgramsTextsSpeakTheUsersLanguage) {
    const char* const source = "Tried, in this order:";
    const QString translated = QCoreApplication::translate("DriverFailure", source);
    EXPECT_EQ(programText("DriverFailure", source), translated);
    if (userIsJapanese())
        EXPECT_EQ(translated, QStringLiteral("試したライブラリ(試した順):"));
    else
        EXPECT_EQ(translated, source);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as CTest's discovery does) needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    PanelApplication app("app_panel_application_test", argv);
    return RUN_ALL_TESTS();
}
