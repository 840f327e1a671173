// The Qt application both programs run: where it takes Qt's plugins and its own texts from.
#include "app/panel_application.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

TEST(PanelApplication, TakesQtsPluginsFromQtsInstalledFolderOnly) {
    EXPECT_EQ(QLibraryInfo::path(QLibraryInfo::PluginsPath), QStringLiteral(QT_PLUGINS));
    // QT_PLUGIN_PATH is unset here, so Qt's folder is all there is.
    EXPECT_EQ(QCoreApplication::libraryPaths(), QStringList{QStringLiteral(QT_PLUGINS)});
    EXPECT_FALSE(QCoreApplication::libraryPaths().contains(QCoreApplication::applicationDirPath()));
}

TEST(PanelApplication, TheLogPanesContextMenuSpeaksJapanese) {
    QPlainTextEdit pane;
    const std::unique_ptr<QMenu> menu(pane.createStandardContextMenu());
    int named = 0;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        ++named;
        const QString text = action->text();
        EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar c) {
            return c.unicode() >= 0x3000;
        })) << text.toStdString();
    }
    EXPECT_GE(named, 5);  // undo, redo, cut, copy, paste, delete, select all
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as CTest's discovery does) needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    PanelApplication app(argv);
    return RUN_ALL_TESTS();
}
