// The Qt application both programs run: where it takes Qt's plugins and its own texts from.
#include "app/panel_application.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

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

// This program is run once in Japanese (--japanese) and once in English (tests/app).
bool runInJapanese = false;

TEST(PanelApplication, TheLogPanesContextMenuSpeaksTheUsersLanguage) {
    QPlainTextEdit pane;
    const std::unique_ptr<QMenu> menu(pane.createStandardContextMenu());
    int named = 0;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        ++named;
        EXPECT_EQ(holdsJapanese(action->text()), runInJapanese) << action->text().toStdString();
    }
    EXPECT_GE(named, 5);  // undo, redo, cut, copy, paste, delete, select all
}

// The programs' own texts, through tr() and before the application exists alike.
TEST(PanelApplication, TheProgramsTextsSpeakTheUsersLanguage) {
    const char* const source = "Tried, in this order:";
    const QString translated = QCoreApplication::translate("DriverFailure", source);
    EXPECT_EQ(programText("DriverFailure", source), translated);
    if (runInJapanese)
        EXPECT_EQ(translated, QStringLiteral("試したライブラリ(試した順):"));
    else
        EXPECT_EQ(translated, source);
}

// The translation built into the programs is the whole of the one lrelease made: a copy read while
// lrelease was still writing it would load as no translation at all.
TEST(PanelApplication, BuildsInTheWholeReleasedTranslation) {
    QFile builtIn(QStringLiteral(":/i18n/zaq415xdp926_ja.qm"));
    QFile released(QStringLiteral(RELEASED_TRANSLATION));
    ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
    ASSERT_TRUE(released.open(QIODevice::ReadOnly)) << RELEASED_TRANSLATION;
    const QByteArray made = released.readAll();
    const QByteArray built = builtIn.readAll();
    EXPECT_GT(made.size(), 0);
    EXPECT_EQ(built.size(), made.size());
    EXPECT_TRUE(built == made) << "the built-in copy differs from " << RELEASED_TRANSLATION;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as CTest's discovery does) needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    runInJapanese = argc > 1 && std::string_view(argv[1]) == "--japanese";
    setenv("LANG", runInJapanese ? "ja_JP.UTF-8" : "C.UTF-8", 1);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) unsetenv(name);
    PanelApplication app("app_panel_application_test", argv);
    return RUN_ALL_TESTS();
}
