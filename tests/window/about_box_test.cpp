/*
 * Drives the panel's version box and its log saving through the menu actions and the widgets these
 * open. waitForShown turns the event loop until a visible top-level widget of the wanted kind
 * exists. The version box is looked for after its action returns, while the save dialog is handled
 * by a timer armed before the action, since the file is read as soon as that action returns.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/window/panel_rig.h"
#include "window/whole_log.h"

namespace {

using MenuToolsTest = WindowTest;

// The top-level widget of that kind that shows, once it does, within two seconds.
template <typename Widget>
Widget* waitForShown() {
    Widget* found = nullptr;
    // qWaitFor's own result is dropped because a null found already tells the caller that nothing
    // showed in time.
    static_cast<void>(QTest::qWaitFor([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<Widget*>(widget); shown && shown->isVisible())
                found = shown;
        return found != nullptr;
    }));
    return found;
}

TEST_F(MenuToolsTest, TheVersionBoxNamesProgramLicenceQtAndDriverAndCtrlCCopiesIt) {
    int asked = 0;
    window.setProgramAbout({QStringLiteral("zaq415xdp926-sim 9.8.7"), [&asked] {
                                ++asked;
                                return QStringLiteral("模擬ベンチ");
                            }});
    control<QAction>("mnuAbout")->trigger();
    auto* box = waitForShown<QMessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(asked, 1);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    const QString rule = QStringLiteral("---------------------------\n");
    const QString copied = QGuiApplication::clipboard()->text();
    // QMessageBox builds the copied text itself: title, text and button labels between rules, each
    // label followed by three blanks.
    EXPECT_EQ(copied, rule + "About\n" + rule + box->text() + "\n" + rule + "OK   \n" + rule);
    for (const QString& part : {QStringLiteral("zaq415xdp926-sim 9.8.7"), QStringLiteral("MIT"),
                                QStringLiteral("Qt ") + qVersion(), QStringLiteral("模擬ベンチ")})
        EXPECT_TRUE(copied.contains(part)) << part.toStdString();
    box->close();
}

TEST_F(MenuToolsTest, SavedLogIsEveryTextLoggedUncutInUtf8) {
    QString observed;
    window.setLogObserver([&observed](const QString& text) { observed += text; });
    // Enough presses for the pane to cut its head, and for the saved log to be kept in several
    // compressed blocks.
    while (observed.size() < 3 * WholeLog::kBlockLength + 1000)
        control<QAbstractButton>("Command4(3)")->click();
    // Shows that the pane has dropped text; otherwise the next check could not tell the saved log
    // from the pane's.
    ASSERT_GT(observed.size(), window.logText().size());
    EXPECT_EQ(window.savedLog(), observed.toUtf8());

    QTemporaryDir folder;
    const QString path = folder.filePath("saved.log");
    QTimer::singleShot(0, [&] {
        if (auto* dialog = waitForShown<QFileDialog>()) {
            dialog->selectFile(path);
            // QFileDialog's accept is a protected slot, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    control<QAction>("mnuSaveLog")->trigger();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), observed.toUtf8());
}

}  // namespace
