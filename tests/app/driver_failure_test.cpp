#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/driver_failure.h"
#include "bus/mgpni.h"
#include "gpib/library_driver.h"
#include "window/zaq415xdp926.h"

namespace {

// The message names every library tried with its reason, in the order tried, in Japanese first and
// then in English, with this system's advice and how to try the panel without a board.
TEST(DriverFailureText, ListsEveryLibraryWithItsReasonAndThisSystemsAdvice) {
    const gpib::LoadReport report{{{"libfirst.so", "first: cannot open shared object file"},
                                   {"second.dll", "missing symbols ThreadIbcntl, ThreadIbcnt"}},
                                  "",
                                  ""};
    const std::string text = driverFailureText(report);

    EXPECT_EQ(text.find("GPIBドライバのライブラリを読み込めませんでした。"), 0u) << text;
    const std::size_t english = text.find(
        "No GPIB driver library could be loaded. Tried, in this order:\n"
        "  libfirst.so (first: cannot open shared object file)\n"
        "  second.dll (missing symbols ThreadIbcntl, ThreadIbcnt)\n"
        "Install an NI-488.2-compatible GPIB driver");
    EXPECT_NE(english, std::string::npos) << text;
    EXPECT_NE(text.find("zaq415xdp926-sim (模擬ベンチ上の同じパネル)"), std::string::npos) << text;
    EXPECT_NE(text.rfind("start zaq415xdp926-sim"), std::string::npos) << text;
#ifdef _WIN32
    const std::vector<std::string> thisSystems = {"ni4882.dll", "システムフォルダ",
                                                  "system folder"};
    const std::vector<std::string> otherSystems = {"LD_LIBRARY_PATH", "ldconfig", "libgpib.so.0"};
#else
    const std::vector<std::string> thisSystems = {"libgpib.so.0", "ldconfig", "LD_LIBRARY_PATH"};
    const std::vector<std::string> otherSystems = {"ni4882.dll", "system folder"};
#endif
    for (const std::string& word : thisSystems)
        EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
    for (const std::string& word : otherSystems)
        EXPECT_EQ(text.find(word), std::string::npos) << word << "\n" << text;
}

// What the operator sees when the box comes up: the box is the first and only one.
struct BoxSight {
    QString text;
    bool busyCursor = false;
    QString paneShows;
};

// The real panel with no driver library to be found: the first press ends as a press does (its
// failure logged and shown in the pane, the busy cursor gone); then one message names every library
// tried, also on standard error, and the program ends with status 1.
TEST(RealPanel, ShowsWhyNoDriverLoadedAfterThePressAndEndsWithStatusOne) {
    gpib::LibraryDriver driver({"libno-such-gpib-driver.so.0", "libno-such-gpib-either.so"});
    bus::MGPNI gp(driver);
    ZAQ415XDP926 window(gp);
    presentDriverFailureAfterPresses(window, driver);
    window.show();

    std::vector<BoxSight> sights;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&sights, &window] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            sights.push_back({box->text(), QApplication::overrideCursor() != nullptr,
                              window.logPane()->toPlainText()});
            box->accept();
        }
    });
    watcher.start(10);
    QTimer::singleShot(0, &window,
                       [&window] { window.findChild<QPushButton*>("Command3(0)")->click(); });

    testing::internal::CaptureStderr();
    EXPECT_EQ(QApplication::exec(), 1);
    const std::string written = testing::internal::GetCapturedStderr();
    ASSERT_EQ(sights.size(), 1u);
    const BoxSight& sight = sights[0];
    EXPECT_TRUE(sight.text.contains("libno-such-gpib-driver.so.0"));
    EXPECT_TRUE(sight.text.contains("libno-such-gpib-either.so"));
    EXPECT_NE(written.find(sight.text.toStdString() + "\n"), std::string::npos) << written;
    const QString failed =
        QStringLiteral("初期設定開始・・・STA:&H8000< ERR > err:EDVR<DOS Error>・・失敗");
    EXPECT_TRUE(window.logText().endsWith(failed + "\r\n"));
    EXPECT_FALSE(sight.busyCursor);
    EXPECT_TRUE(sight.paneShows.contains(failed)) << sight.paneShows.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
