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
// library tried, in Japanese and in English, writes it on standard error too, and the program then
// ends with status 1.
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

    testing::internal::CaptureStderr();
    EXPECT_EQ(QApplication::exec(), 1);
    const std::string written = testing::internal::GetCapturedStderr();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("libno-such-gpib-driver.so.0"));
    EXPECT_TRUE(shown[0].contains("libno-such-gpib-either.so"));
    EXPECT_TRUE(shown[0].contains("zaq415xdp926-sim"));  // what to start without a board
    // The window's language first, then the same in English.
    const qsizetype japanese =
        shown[0].indexOf(QStringLiteral("GPIBドライバのライブラリを読み込めませんでした。"));
    const qsizetype english = shown[0].indexOf("No GPIB driver library could be loaded.");
    EXPECT_EQ(japanese, 0) << shown[0].toStdString();
    EXPECT_GT(english, japanese) << shown[0].toStdString();
    EXPECT_NE(written.find(shown[0].toStdString() + "\n"), std::string::npos) << written;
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
