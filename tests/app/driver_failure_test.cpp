#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/driver_failure.h"
#include "bus/mgpni.h"
#include "gpib/library_driver.h"
#include "window/zaq415xdp926.h"

namespace {

// The real panel with no driver library to be found: the first press shows one message naming every
// library tried, and the program then ends with status 1.
TEST(RealPanel, ShowsWhyNoDriverLoadedAndEndsWithStatusOne) {
    gpib::LibraryDriver driver({"libno-such-gpib-driver.so.0", "libno-such-gpib-either.so"},
                               reportDriverFailure);
    bus::MGPNI gp(driver);
    ZAQ415XDP926 window(gp);
    window.show();

    QStringList shown;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->accept();
        }
    });
    watcher.start(10);
    QTimer::singleShot(0, &window,
                       [&window] { window.findChild<QPushButton*>("Command3(0)")->click(); });

    EXPECT_EQ(QApplication::exec(), 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("libno-such-gpib-driver.so.0"));
    EXPECT_TRUE(shown[0].contains("libno-such-gpib-either.so"));
    EXPECT_TRUE(shown[0].contains("zaq415xdp926-sim"));  // what to start without a board
    EXPECT_TRUE(window.logText().endsWith(
        QStringLiteral("初期設定開始・・・STA:&H8000< ERR > err:EDVR<DOS Error>・・失敗\r\n")));
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
