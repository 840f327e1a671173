#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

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
        "No GPIB driver library could be loaded, so nothing reached the bus. Install the "
        "NI-488.2-compatible GPIB driver for your board"))
        << message.summary.toStdString();
    // A button or a menu action may have found no driver.
    EXPECT_TRUE(message.summary.contains(
        "Then do it again: the next button or menu action loads the driver anew, without a "
        "restart."))
        << message.summary.toStdString();
    EXPECT_FALSE(message.summary.contains("press")) << message.summary.toStdString();
#ifdef _WIN32
    // Windows starts it from its Start-menu entry.
    EXPECT_TRUE(message.summary.endsWith(
        "start \"ZAQ-415 XDP-926 Test Panel (Simulated Bench)\" from the Start menu: the same "
        "panel on the simulated bench."))
        << message.summary.toStdString();
#else
    EXPECT_TRUE(
        message.summary.endsWith("start zaq415xdp926-sim, the same panel on the simulated bench."))
        << message.summary.toStdString();
#endif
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

// Return closes the box with OK whether its details are hidden, shown after a click on the details
// button, or hidden again.
TEST(DriverFailureBox, ReturnClosesItWithOkWhateverIsExpanded) {
    const DriverFailureMessage message{"summary", "details"};
    for (const int detailsClicks : {0, 1, 2}) {
        SCOPED_TRACE(detailsClicks);
        const std::unique_ptr<QMessageBox> box = driverFailureBox(message, nullptr);
        box->show();
        box->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
        QAbstractButton* details = nullptr;
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::ActionRole) details = button;
        ASSERT_NE(details, nullptr);
        for (int click = 0; click < detailsClicks; ++click)
            QTest::mouseClick(details, Qt::LeftButton);
        const bool shown =
            box->findChild<QTextEdit*>() != nullptr && box->findChild<QTextEdit*>()->isVisible();
        EXPECT_EQ(shown, detailsClicks == 1);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box.get(),
                        Qt::Key_Return);
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(box->clickedButton(), box->button(QMessageBox::Ok));
    }
}

// What the operator sees when a box comes up.
struct BoxSight {
    QString text;
    QString details;
    bool busyCursor = false;
    QString paneShows;
};

// The scan with no driver to be found: one failure, one box, the driver's.
TEST(RealPanel, ScanWithoutDriverShowsOneBox) {
    gpib::LibraryDriver driver({"libno-such-gpib-driver.so.0"});
    bus::MGPNI gp(driver);
    ZAQ415XDP926 window(gp);
    presentDriverFailureAfterPresses(window, gp, driver);
    window.show();
    QStringList boxes;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&boxes] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->accept();
        }
    });
    watcher.start(10);
    testing::internal::CaptureStderr();
    window.findChild<QAction*>(QStringLiteral("mnuScan"))->trigger();
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(boxes.size(), 1) << boxes.join("\n---\n").toStdString();
    EXPECT_TRUE(boxes[0].startsWith("No GPIB driver library could be loaded"))
        << boxes[0].toStdString();
}

// The real panel on a driver library that is not there yet and is installed while the panel runs,
// in a folder of the test's own.
struct PanelWithDriverLater {
    explicit PanelWithDriverLater(const std::string& name)
        : folder(std::filesystem::temp_directory_path() /
                 (name + "-" + std::to_string(QCoreApplication::applicationPid()))) {
        std::filesystem::create_directories(folder);
        presentDriverFailureAfterPresses(window, gp, driver);
        window.show();
    }
    // Windows keeps a loaded library's file until the process ends.
    ~PanelWithDriverLater() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    void installDriver() const { std::filesystem::copy_file(GPIB_SIM_PATH, installed); }

    const std::filesystem::path folder;
    const std::filesystem::path installed =
        folder / ("gpib-later" + std::filesystem::path(GPIB_SIM_PATH).extension().string());
    gpib::LibraryDriver driver{{"libno-such-gpib-driver.so.0", installed.string()}};
    bus::MGPNI gp{driver};
    ZAQ415XDP926 window{gp};
};

class RealPanelWithoutDriver : public testing::TestWithParam<int> {};

// The real panel with no driver library to be found: each press ends as a press does (its failure
// logged and shown in the pane, the busy cursor gone); then a box says why, and standard error has
// the whole message, once for each press. The window stays, and once the driver is installed the
// next press reaches it and logs as the first press of a run does, whatever number of presses
// failed before: none of them left anything online.
TEST_P(RealPanelWithoutDriver, ShowsWhyAfterEachPressAndTheNextPressReachesTheInstalledDriver) {
    const int failedPresses = GetParam();
    PanelWithDriverLater panel("driver-failure-" + std::to_string(failedPresses));
    ZAQ415XDP926& window = panel.window;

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
        for (int press = 0; press < failedPresses; ++press) statusRead->click();
        windowStayed = window.isVisible();
        logBeforeInstall = window.logText();
        panel.installDriver();
        statusRead->click();
        QApplication::quit();
    });

    testing::internal::CaptureStderr();
    EXPECT_EQ(QApplication::exec(), 0);
    const std::string written = testing::internal::GetCapturedStderr();

    ASSERT_EQ(sights.size(), static_cast<std::size_t>(failedPresses));
    const QString failed =
        QStringLiteral("初期設定開始・・・STA:&H8000< ERR > err:EDVR<DOS Error>・・失敗");
    for (const BoxSight& sight : sights) {
        EXPECT_TRUE(sight.text.startsWith("No GPIB driver library could be loaded"));
        EXPECT_TRUE(sight.details.contains("libno-such-gpib-driver.so.0"));
        EXPECT_TRUE(sight.details.contains(QString::fromStdString(panel.installed.string())));
        EXPECT_FALSE(sight.busyCursor);
        EXPECT_TRUE(sight.paneShows.trimmed().endsWith(failed)) << sight.paneShows.toStdString();
    }
    // Qt's offscreen platform writes a warning of its own beside each box.
    const std::string report = (sights[0].text + '\n' + sights[0].details + '\n').toStdString();
    std::size_t found = 0;
    for (std::size_t at = written.find(report); at != std::string::npos;
         at = written.find(report, at + report.size()))
        ++found;
    EXPECT_EQ(found, static_cast<std::size_t>(failedPresses)) << written;
    EXPECT_TRUE(windowStayed);
    EXPECT_TRUE(logBeforeInstall.endsWith(failed + "\r\n"));
    const QString afterInstall = window.logText().mid(logBeforeInstall.size());
    EXPECT_EQ(afterInstall.toStdString(),
              "\r\nZAQ-415 GPIB ADDRESS = 1\r\n"
              "パソコン GPIB ADDRESS = 0\r\n"
              "初期設定開始・・・STA:&H100< CMPL > err:&H0・・完了\r\n"
              "タイムアウト設定・・・・・完了\r\n"
              "インターフェースクリアを発行・・・・・完了\r\n"
              "ステータス読み取りコマンド「:STAT:EXT:COND?」を送信・・・\r\n"
              "STA:&H100< CMPL > err:&H0・・成功\r\n"
              "応答を受信する・・・STA:&H2100< END CMPL > err:&H0・・成功\r\n"
              "受信ステータス「0\r\n」\r\n"
              "終了処理開始・・・STA:&H100< CMPL > err:&H0\r\n");
    EXPECT_EQ(panel.driver.loadReport().loadedLibrary, panel.installed.string());
}

// Odd and even numbers of failed presses: each reached no driver, so none left a descriptor for
// the next press to take offline.
INSTANTIATE_TEST_SUITE_P(FailedPresses, RealPanelWithoutDriver, testing::Values(1, 2, 3));

// A console action with no driver ends as a press does: the box says why, once, and the next
// action loads the driver again, which is installed meanwhile.
TEST(RealPanel, AConsoleActionShowsTheDriverBoxAndLoadsTheDriverAgain) {
    PanelWithDriverLater panel("driver-failure-console");
    ZAQ415XDP926& window = panel.window;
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
        panel.installDriver();
        poll->click();
        QApplication::quit();
    });
    testing::internal::CaptureStderr();
    QApplication::exec();
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(boxesBeforeInstall, 1);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(panel.driver.loadReport().loadedLibrary, panel.installed.string());
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    installProgramTexts();
    return RUN_ALL_TESTS();
}
