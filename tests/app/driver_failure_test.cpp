#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

#include "app/driver_failure.h"
#include "app/program_texts.h"
#include "bus/mgpni.h"
#include "gpib/library_driver.h"
#include "window/zaq415xdp926.h"

namespace {

// The box says in a few sentences what is missing and what to do; the details name every library
// tried with its reason, in the order tried, and where this system's libraries are looked for.
TEST(DriverFailureMessage, ListsEveryLibraryWithItsReasonInTheDetails) {
    const gpib::LoadReport report{{{"libfirst.so", "first: cannot open shared object file"},
                                   {"second.dll", "missing symbols ThreadIbcntl, ThreadIbcnt"}},
                                  "",
                                  ""};
    const DriverFailureMessage message = driverFailureMessage(report);

    EXPECT_TRUE(message.summary.startsWith(
        "No GPIB driver library could be loaded, so the press did not reach the bus. Install the "
        "NI-488.2-compatible GPIB driver for your board"))
        << message.summary.toStdString();
    EXPECT_TRUE(
        message.summary.endsWith("start zaq415xdp926-sim, the same panel on a simulated bench."));
    EXPECT_FALSE(message.summary.contains("libfirst.so"));
    EXPECT_TRUE(
        message.details.startsWith("Tried, in this order:\n"
                                   "  libfirst.so (first: cannot open shared object file)\n"
                                   "  second.dll (missing symbols ThreadIbcntl, "
                                   "ThreadIbcnt)\n"
                                   "Each name is looked up "))
        << message.details.toStdString();
#ifdef _WIN32
    const QStringList thisSystems = {"ni4882.dll", "Windows system folder"};
    const QStringList otherSystems = {"LD_LIBRARY_PATH", "ldconfig", "libgpib.so.0"};
#else
    const QStringList thisSystems = {"libgpib.so.0", "ldconfig", "LD_LIBRARY_PATH"};
    const QStringList otherSystems = {"ni4882.dll", "system folder"};
#endif
    const QString whole = message.summary + message.details;
    for (const QString& word : thisSystems)
        EXPECT_TRUE(whole.contains(word)) << word.toStdString() << "\n" << whole.toStdString();
    for (const QString& word : otherSystems)
        EXPECT_FALSE(whole.contains(word)) << word.toStdString() << "\n" << whole.toStdString();
}

// What the operator sees when a box comes up.
struct BoxSight {
    QString text;
    QString details;
    bool busyCursor = false;
    QString paneShows;
};

// The real panel with no driver library to be found: each press ends as a press does (its failure
// logged and shown in the pane, the busy cursor gone); then a box says why, and standard error has
// the whole message, once for each press. The window stays, and once the driver is installed the
// next press reaches it.
TEST(RealPanel, ShowsWhyNoDriverLoadedAfterEachPressAndLoadsItOnceInstalled) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("driver-failure-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path installed =
        folder / ("gpib-later" + std::filesystem::path(GPIB_SIM_PATH).extension().string());
    gpib::LibraryDriver driver({"libno-such-gpib-driver.so.0", installed.string()});
    bus::MGPNI gp(driver);
    ZAQ415XDP926 window(gp);
    presentDriverFailureAfterPresses(window, driver);
    window.show();

    std::vector<BoxSight> sights;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&sights, &window] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            sights.push_back({box->text(), box->detailedText(),
                              QApplication::overrideCursor() != nullptr,
                              window.logPane()->toPlainText()});
            box->accept();
        }
    });
    watcher.start(10);
    auto* statusRead = window.findChild<QPushButton*>("Command3(0)");
    bool windowStayed = false;
    QString logBeforeInstall;
    QTimer::singleShot(0, &window, [&] {
        statusRead->click();
        statusRead->click();
        windowStayed = window.isVisible();
        logBeforeInstall = window.logText();
        std::filesystem::copy_file(GPIB_SIM_PATH, installed);
        statusRead->click();
        QApplication::quit();
    });

    testing::internal::CaptureStderr();
    EXPECT_EQ(QApplication::exec(), 0);
    const std::string written = testing::internal::GetCapturedStderr();
    // Windows keeps a loaded library's file until the process ends.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    ASSERT_EQ(sights.size(), 2u);
    const QString failed =
        QStringLiteral("初期設定開始・・・STA:&H8000< ERR > err:EDVR<DOS Error>・・失敗");
    for (const BoxSight& sight : sights) {
        EXPECT_TRUE(sight.text.startsWith("No GPIB driver library could be loaded"));
        EXPECT_TRUE(sight.details.contains("libno-such-gpib-driver.so.0"));
        EXPECT_TRUE(sight.details.contains(QString::fromStdString(installed.string())));
        EXPECT_FALSE(sight.busyCursor);
        EXPECT_TRUE(sight.paneShows.trimmed().endsWith(failed)) << sight.paneShows.toStdString();
    }
    // Qt's offscreen platform writes a warning of its own beside each box.
    const std::string report = (sights[0].text + '\n' + sights[0].details + '\n').toStdString();
    const std::size_t first = written.find(report);
    ASSERT_NE(first, std::string::npos) << written;
    const std::size_t second = written.find(report, first + report.size());
    EXPECT_NE(second, std::string::npos) << written;
    EXPECT_EQ(written.find(report, second + report.size()), std::string::npos) << written;
    EXPECT_TRUE(windowStayed);
    EXPECT_TRUE(logBeforeInstall.endsWith(failed + "\r\n"));
    const QString afterInstall = window.logText().mid(logBeforeInstall.size());
    EXPECT_TRUE(afterInstall.contains(
        QStringLiteral("初期設定開始・・・STA:&H100< CMPL > err:&H0・・完了")))
        << afterInstall.toStdString();
    EXPECT_FALSE(afterInstall.contains(QStringLiteral("失敗"))) << afterInstall.toStdString();
    EXPECT_EQ(driver.loadReport().loadedLibrary, installed.string());
}

// A console action with no driver ends as a press does: the box says why, once, and the next
// action loads the driver again, which is installed meanwhile.
TEST(RealPanel, AConsoleActionShowsTheDriverBoxAndLoadsTheDriverAgain) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("driver-failure-console-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path installed =
        folder / ("gpib-later" + std::filesystem::path(GPIB_SIM_PATH).extension().string());
    gpib::LibraryDriver driver({"libno-such-gpib-driver.so.0", installed.string()});
    bus::MGPNI gp(driver);
    ZAQ415XDP926 window(gp);
    presentDriverFailureAfterPresses(window, driver);
    window.show();
    window.findChild<QAction*>(QStringLiteral("mnuConsole"))->trigger();
    auto* console = window.findChild<QWidget*>(QStringLiteral("CommandConsole"));
    auto* poll = console->findChild<QPushButton*>(QStringLiteral("ConsoleSerialPoll"));

    int boxes = 0;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&boxes] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            box->accept();
        }
    });
    watcher.start(10);
    int boxesBeforeInstall = 0;
    QTimer::singleShot(0, &window, [&] {
        poll->click();
        boxesBeforeInstall = boxes;
        std::filesystem::copy_file(GPIB_SIM_PATH, installed);
        poll->click();
        QApplication::quit();
    });
    testing::internal::CaptureStderr();
    QApplication::exec();
    testing::internal::GetCapturedStderr();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    EXPECT_EQ(boxesBeforeInstall, 1);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(driver.loadReport().loadedLibrary, installed.string());
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    installProgramTexts();
    return RUN_ALL_TESTS();
}
