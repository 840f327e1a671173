// The ツール menu's tools on the bench: the scan of the bus, and the command console's actions,
// each a press of its own in the log, with the driver calls it made.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gpib/recorded_driver.h"
#include "sim/bench.h"
#include "tests/support/bench_without_optional_calls.h"
#include "tests/window/panel_rig.h"
#include "window/device_scan_box.h"

namespace {

using gpib::Call;

const QString kZaq = QStringLiteral("ZAQ-415 GPIB ADDRESS =");
const QString kOk = QStringLiteral("STA:&H100< CMPL > err:&H0・・成功\r\n");
// The scan opens the board but no instrument, so the model and address line that openedLog puts
// first is absent.
const QString kBoardOnline = QStringLiteral(
    "\r\nパソコン GPIB ADDRESS = 0\r\n"
    "初期設定開始・・・STA:&H100< CMPL > err:&H0・・完了\r\n"
    "タイムアウト設定・・・・・完了\r\n"
    "インターフェースクリアを発行・・・・・完了\r\n");

// Triggers the menu entry; returns the text of the box it opens, which is then closed.
QString triggerAndReadBox(test_support::PanelRig& panel, const char* entry) {
    QString text;
    // The reader is queued before the trigger because a modal box holds up trigger() until it is
    // closed. The box's own event loop runs the timer, which copies the text and accepts the box.
    QTimer::singleShot(0, [&text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Without a message box the text stays empty, and the caller's contains() checks fail.
        if (box == nullptr) return;
        text = box->windowTitle() + '\n' + box->text();
        box->accept();
    });
    panel.window.findChild<QAction*>(QLatin1String(entry))->trigger();
    return text;
}

// Picks the addresses out of the ibln calls in call order, so a test sees a skipped, repeated or
// misplaced address. The first argument is the board, the second the address asked.
std::vector<long> iblnAddresses(const std::vector<gpib::CallRecord>& calls) {
    std::vector<long> addresses;
    for (const gpib::CallRecord& call : calls)
        if (call.call == Call::ibln) {
            EXPECT_EQ(call.arguments[0], 0) << "asked on board 0";
            addresses.push_back(call.arguments[1]);
        }
    return addresses;
}

TEST(DeviceScan, AsksEveryAddressOnBoardZeroAndLogsOneLineOfWhatAnswered) {
    Panel panel({"--reply", "7=x"});
    const QString box = triggerAndReadBox(panel, "mnuScan");
    std::vector<long> expected;
    for (long address = 1; address <= 30; ++address) expected.push_back(address);
    EXPECT_EQ(iblnAddresses(panel.calls), expected);
    EXPECT_EQ(panel.window.logText(),
              kBoardOnline +
                  "機器の検索・・・STA:&H130< CMPL CIC ATN > err:&H0・・完了\r\n"
                  "応答したGPIBアドレス : 1, 2, 7\r\n" +
                  "終了処理開始・・・STA:&H100< CMPL > err:&H0\r\n");
    EXPECT_TRUE(
        box.contains("The ZAQ-415's selected address 1 answered.\n"
                     "The XDP-926's selected address 2 answered.\n"))
        << box.toStdString();
    EXPECT_TRUE(box.contains("Address 1 (selected for the ZAQ-415)")) << box.toStdString();
    EXPECT_TRUE(box.contains("Address 2 (selected for the XDP-926)")) << box.toStdString();
    EXPECT_TRUE(box.contains("Address 7\n") || box.endsWith("Address 7")) << box.toStdString();
    EXPECT_FALSE(panel.busOnline());
}

TEST(DeviceScan, SaysWhenNoneAnswersAndWhichStepFailed) {
    Panel empty({"--zaq", "none", "--xdp", "none"});
    EXPECT_TRUE(
        triggerAndReadBox(empty, "mnuScan").contains("No listener answers at addresses 1 to 30"));
    EXPECT_TRUE(empty.window.logText().contains("応答したGPIBアドレス : なし\r\n"));

    Panel failing({"--fault", "ibln#3=EARG"});
    const QString box = triggerAndReadBox(failing, "mnuScan");
    EXPECT_TRUE(box.contains("Asking address 3 for a listener failed: STA:&H8100< ERR CMPL >"))
        << box.toStdString();
    EXPECT_FALSE(box.contains("answered")) << box.toStdString();
    EXPECT_EQ(iblnAddresses(failing.calls), (std::vector<long>{1, 2, 3}));
    EXPECT_TRUE(failing.window.logText().endsWith(
        "機器の検索・・・STA:&H8100< ERR CMPL > err:EARG<Invalid argument>・・失敗\r\n"));
}

// Clicks the box's button whose text is `button` (none: closes the box); returns the box's text and
// its buttons' texts.
QString scanAndClick(test_support::PanelRig& panel, const QString& button) {
    QString seen;
    QTimer::singleShot(0, [&seen, &button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen = box->text();
        QAbstractButton* chosen = box->button(QMessageBox::Close);
        for (QAbstractButton* offered : box->buttons()) {
            seen += "\n[" + offered->text() + "]";
            if (offered->text() == button) chosen = offered;
        }
        chosen->click();
    });
    panel.window.findChild<QAction*>(QStringLiteral("mnuScan"))->trigger();
    return seen;
}

// The ZAQ-415 answers at 5 while its list has 1: the box says so and offers 5; the list changes
// only when the operator takes the offer.
TEST(DeviceScan, OffersAnAddressThatAnsweredForAModuleWhoseSelectedOneDidNot) {
    Panel panel({"--zaq", "5", "--reply", "9=x"});
    auto* zaqList = panel.window.findChild<QComboBox*>(QStringLiteral("Combo3"));
    auto* xdpList = panel.window.findChild<QComboBox*>(QStringLiteral("Combo4"));
    const QString closed = scanAndClick(panel, QString());
    EXPECT_TRUE(
        closed.startsWith("The ZAQ-415's selected address 1 did not answer.\n"
                          "The XDP-926's selected address 2 answered.\n"
                          "A listener answers at these addresses:\n"
                          "Address 2 (selected for the XDP-926)\n"
                          "Address 5\n"
                          "Address 9\n"
                          "[Use address 5 for the ZAQ-415]\n"
                          "[Use address 9 for the ZAQ-415]\n"))
        << closed.toStdString();
    EXPECT_FALSE(closed.contains("for the XDP-926]")) << closed.toStdString();
    EXPECT_EQ(zaqList->currentIndex(), 1);

    scanAndClick(panel, QStringLiteral("Use address 5 for the ZAQ-415"));
    EXPECT_EQ(zaqList->currentIndex(), 5);
    EXPECT_EQ(xdpList->currentIndex(), 2);
    const QString after = scanAndClick(panel, QString());
    EXPECT_TRUE(after.startsWith("The ZAQ-415's selected address 5 answered.\n"))
        << after.toStdString();
    EXPECT_FALSE(after.contains("[Use address")) << after.toStdString();
}

// Offers go to a module whose selected address did not answer, never of an address the other
// module has selected.
TEST(DeviceScan, OffersOnlyAnswersNoOtherModuleHasSelected) {
    const std::vector<ScannedModule> modules = {{"ZAQ-415", 1}, {"XDP-926", 2}};
    const auto scanned = [](std::vector<int> listeners) {
        DeviceScan scan;
        scan.listeners = std::move(listeners);
        return scan;
    };
    const struct {
        DeviceScan scan;
        std::vector<ScanOffer> offers;
    } cases[] = {
        {scanned({1, 2}), {}},
        {scanned({1, 2, 7}), {}},
        {scanned({2, 7}), {{0, 7}}},
        {scanned({1, 7}), {{1, 7}}},
        {scanned({7, 8}), {{0, 7}, {0, 8}, {1, 7}, {1, 8}}},
        {scanned({}), {}},
        {{DeviceScan::Outcome::failed, {7}, "failed"}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(scanOffers(c.scan, modules), c.offers);
}

// The console of a panel, opened from the menu.
struct Console {
    explicit Console(Panel& onPanel) : panel(onPanel) {
        panel.window.findChild<QAction*>(QStringLiteral("mnuConsole"))->trigger();
        window = panel.window.findChild<QWidget*>(QStringLiteral("CommandConsole"));
        command = window->findChild<QLineEdit*>(QStringLiteral("ConsoleCommand"));
        replies = window->findChild<QPlainTextEdit*>(QStringLiteral("ConsoleReplies"));
    }
    // Types the text into the command box and ends it with Enter; returns what the log gained.
    QString enter(const QString& text) {
        return logged([&] {
            QTest::keyClicks(command, text);
            QTest::keyClick(command, Qt::Key_Return);
        });
    }
    QString click(const char* button) {
        return logged([&] { window->findChild<QPushButton*>(QLatin1String(button))->click(); });
    }
    // What the window shows, each line's time checked (HH:mm:ss.zzz and two blanks) and left out.
    QString shown() const {
        static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3}  "));
        QStringList lines = replies->toPlainText().split('\n');
        for (QString& line : lines) {
            EXPECT_TRUE(time.match(line).hasMatch()) << line.toStdString();
            line.remove(time);
        }
        return lines.join('\n');
    }
    template <typename Action>
    QString logged(Action action) {
        panel.calls.clear();
        const QString before = panel.window.logText();
        action();
        return panel.window.logText().mid(before.size());
    }

    Panel& panel;
    QWidget* window = nullptr;
    QLineEdit* command = nullptr;
    QPlainTextEdit* replies = nullptr;
};

// Triggering the menu entry again must bring back the same window, not build a second one.
TEST(CommandConsole, OpensOnceWithTheFocusInItsCommandBoxAndTheZaqsAddress) {
    Panel panel;
    Console console(panel);
    EXPECT_EQ(console.window->focusWidget(), console.command);
    EXPECT_EQ(
        console.window->findChild<QComboBox*>(QStringLiteral("ConsoleAddress"))->currentText(),
        " 1");
    Console again(panel);
    EXPECT_EQ(again.window, console.window);
    EXPECT_EQ(panel.window.findChildren<QWidget*>(QStringLiteral("CommandConsole")).size(), 1);
}

TEST(CommandConsole, EnterWritesTheCommandAsTypedThenReadsTheReply) {
    Panel panel;
    Console console(panel);
    const QString log = console.enter(QStringLiteral(":STAT:EXT:COND?"));
    ASSERT_GE(panel.calls.size(), 2u);
    const int zaq = static_cast<int>(panel.gp.GpDevices[1].Descriptor);
    std::vector<gpib::CallRecord> transfers;
    for (const gpib::CallRecord& call : panel.calls)
        if (call.call == Call::ibwrt || call.call == Call::ibrd) transfers.push_back(call);
    ASSERT_EQ(transfers.size(), 2u);
    EXPECT_EQ(transfers[0].arguments, (std::vector<long>{zaq, 15}));
    EXPECT_EQ(transfers[0].bytes, ":STAT:EXT:COND?");
    EXPECT_EQ(transfers[1].arguments, (std::vector<long>{zaq, 4096}));
    EXPECT_EQ(log, openedLog(kZaq, 1) + "コマンド「:STAT:EXT:COND?」を送信・・・" + kOk +
                       "応答を受信する・・・STA:&H2100< END CMPL > err:&H0・・成功\r\n"
                       "受信データ「0\r\n」\r\n" +
                       kClosedLog);
    EXPECT_EQ(console.shown(),
              "address  1  > \":STAT:EXT:COND?\"\n"
              "address  1  < \"0\\r\\n\"");
    EXPECT_EQ(console.command->text(), "");
}

// What the operator types goes to the bus as UTF-8, and the log shows each byte that does not
// show alone as its escape.
TEST(CommandConsole, TypedTextGoesAsUtf8AndTheLogShowsItsBytes) {
    Panel panel({"--reply", "1=ok"});
    Console console(panel);
    console.command->setText(QStringLiteral("\u00E9?"));  // typed keys reach only ASCII
    const QString log = console.enter(QString());
    EXPECT_EQ(panel.writes(), std::vector<std::string>{"\xC3\xA9?"});
    EXPECT_TRUE(log.contains("コマンド「\\xC3\\xA9?」を送信・・・")) << log.toStdString();
}

TEST(CommandConsole, EscapesGiveAnyByteAndABadOneSendsNothing) {
    Panel panel({"--reply", "1=ok"});
    Console console(panel);
    console.enter(QStringLiteral("A\\x00\\t?\\r\\n"));
    EXPECT_EQ(panel.writes(), std::vector<std::string>{std::string("A\0\t?\r\n", 6)});
    EXPECT_EQ(console.enter(QStringLiteral("\\q")), "");
    EXPECT_TRUE(panel.calls.empty());
    EXPECT_TRUE(console.shown().endsWith(
        "address  1  Not sent: a backslash begins none of the escapes \\r \\n \\t \\\\ \\xHH."));
}

TEST(CommandConsole, UpAndDownRecallEarlierCommands) {
    Panel panel;
    Console console(panel);
    console.enter(QStringLiteral("first"));
    console.enter(QStringLiteral("second"));
    // This unsent text must survive the walk through the history and come back at its lower end.
    QTest::keyClicks(console.command, QStringLiteral("typing"));
    // Up goes from the newest command to the oldest and then stays there. Down goes back the same
    // way, past the newest to the unsent text, and stays there too.
    const std::vector<std::pair<Qt::Key, QString>> keys = {
        {Qt::Key_Up, "second"},   {Qt::Key_Up, "first"},    {Qt::Key_Up, "first"},
        {Qt::Key_Down, "second"}, {Qt::Key_Down, "typing"}, {Qt::Key_Down, "typing"}};
    for (const auto& [key, text] : keys) {
        QTest::keyClick(console.command, key);
        EXPECT_EQ(console.command->text(), text);
    }
}

// A refused command stays in the box to be mended, and is recalled as any other.
TEST(CommandConsole, ARefusedCommandStaysInTheBoxAndInTheHistory) {
    Panel panel;
    Console console(panel);
    console.enter(QStringLiteral("first"));
    EXPECT_EQ(console.enter(QStringLiteral(":OUT CH0,\\q")), "");
    EXPECT_EQ(console.command->text(), ":OUT CH0,\\q");
    console.command->clear();
    QTest::keyClick(console.command, Qt::Key_Up);
    EXPECT_EQ(console.command->text(), ":OUT CH0,\\q");
    QTest::keyClick(console.command, Qt::Key_Up);
    EXPECT_EQ(console.command->text(), "first");
}

// Closed and opened again, the console recalls the commands entered before.
TEST(CommandConsole, TheHistoryLastsTheRun) {
    Panel panel;
    Console console(panel);
    console.enter(QStringLiteral("first"));
    console.enter(QStringLiteral("second"));
    console.window->close();
    // Whatever closing would delete is deleted now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Console again(panel);
    ASSERT_NE(again.command, nullptr);
    QTest::keyClick(again.command, Qt::Key_Up);
    EXPECT_EQ(again.command->text(), "second");
    QTest::keyClick(again.command, Qt::Key_Up);
    EXPECT_EQ(again.command->text(), "first");
}

// A command of any length is written whole: past the 32,767 characters a line edit takes by
// default, and a long run of escapes with no cut inside one.
TEST(CommandConsole, ACommandOfAnyLengthIsWrittenWhole) {
    QString escapes;
    for (int i = 0; i < 10'000; ++i) escapes += QStringLiteral("\\x41");
    const struct {
        QString typed;
        std::string written;
    } cases[] = {
        {QString(40'000, 'A') + '?', std::string(40'000, 'A') + '?'},
        {escapes + QStringLiteral("?\\n"), std::string(10'000, 'A') + "?\n"},
    };
    Panel panel;
    Console console(panel);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.size());
        console.logged([&] {
            console.command->setText(c.typed);
            QTest::keyClick(console.command, Qt::Key_Return);
        });
        EXPECT_EQ(panel.writes(), std::vector<std::string>{c.written});
    }
}

// Each console action ends as a press ends, failed or not: once, with its lines in the pane and
// the busy cursor gone.
TEST(CommandConsole, EachActionEndsAsAPressEnds) {
    Panel panel({"--xdp", "none"});
    Console console(panel);
    struct End {
        bool busy;
        QString log;
    };
    std::vector<End> ends;
    QObject::connect(&panel.window, &ZAQ415XDP926::pressEnded, [&] {
        ends.push_back({QApplication::overrideCursor() != nullptr, panel.window.logText()});
    });
    for (const char* button : {"ConsoleSerialPoll", "ConsoleReceive"}) {
        SCOPED_TRACE(button);
        ends.clear();
        console.click(button);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_FALSE(ends[0].busy);
        EXPECT_EQ(ends[0].log, panel.window.logText());
    }
    // The address nobody answers at: DevOpen's failure ends the action too.
    console.window->findChild<QComboBox*>(QStringLiteral("ConsoleAddress"))->setCurrentIndex(2);
    ends.clear();
    console.click("ConsoleSend");
    EXPECT_EQ(ends.size(), 1u);
}

// Once the panel has closed and taken the bus offline, a console click that comes after (queued
// while a press ran) reaches no bus.
TEST(CommandConsole, AClickAfterThePanelClosedReachesNoBus) {
    Panel panel;
    Console console(panel);
    panel.window.close();
    EXPECT_FALSE(console.window->isVisible());
    for (const char* button : {"ConsoleSerialPoll", "ConsoleSend", "ConsoleDeviceClear"}) {
        SCOPED_TRACE(button);
        console.click(button);
        EXPECT_TRUE(panel.calls.empty());
    }
}

TEST(CommandConsole, SerialPollShowsMavUntilDeviceClearDiscardsTheReply) {
    Panel panel;
    Console console(panel);
    QTest::keyClicks(console.command, QStringLiteral(":STAT:EXT:COND?"));
    console.click("ConsoleSend");
    EXPECT_EQ(console.click("ConsoleSerialPoll"),
              openedLog(kZaq, 1) + "シリアルポール・・・" + kOk +
                  "ステータスバイト : 16 (&H10) 0001 0000 MAV\r\n" + kClosedLog);
    EXPECT_TRUE(console.shown().endsWith("address  1  Status byte: 16 (&H10) 0001 0000 MAV"));
    EXPECT_EQ(console.click("ConsoleDeviceClear"),
              openedLog(kZaq, 1) + "デバイスクリアを発行・・・" + kOk + kClosedLog);
    EXPECT_TRUE(
        console.click("ConsoleSerialPoll").contains("ステータスバイト : 0 (&H0) 0000 0000\r\n"));
}

TEST(CommandConsole, AFailedReadEndsThePressWithTheBusOnline) {
    Panel panel;
    Console console(panel);
    const QString log = console.click("ConsoleReceive");
    EXPECT_TRUE(log.endsWith(
        "応答を受信する・・・STA:&HC100< ERR TIMO CMPL > err:EABO<Op. aborted>・・失敗\r\n"))
        << log.toStdString();
    EXPECT_TRUE(panel.busOnline());
    EXPECT_TRUE(console.shown().startsWith("address  1  Failed: STA:&HC100"));
}

TEST(CommandConsole, WaitForSrqPollsTheAddressOnceADeviceRequestsService) {
    Panel panel({"--srq", "1#1"});
    Console console(panel);
    QTest::keyClicks(console.command, QStringLiteral(":STAT:EXT:COND?"));
    console.click("ConsoleSend");
    const QString log = console.click("ConsoleWaitSrq");
    EXPECT_TRUE(
        log.contains("SRQ待ち・・・STA:&H1130< SRQI CMPL CIC ATN > err:&H0・・成功\r\n"
                     "シリアルポール・・・"))
        << log.toStdString();
    EXPECT_TRUE(log.endsWith("ステータスバイト : 80 (&H50) 0101 0000 RQS MAV\r\n" + kClosedLog))
        << log.toStdString();
    EXPECT_TRUE(console.shown().endsWith(
        "address  1  A service request came; status byte: 80 (&H50) 0101 0000 RQS MAV"))
        << console.shown().toStdString();
}

TEST(CommandConsole, WaitForSrqTimesOutWhenNoDeviceRequestsService) {
    Panel panel;
    Console console(panel);
    const QString log = console.click("ConsoleWaitSrq");
    EXPECT_TRUE(log.contains("SRQ待ち・・・STA:&H4130< TIMO CMPL CIC ATN > err:&H0・・失敗\r\n"))
        << log.toStdString();
    EXPECT_EQ(panel.calls.back().call, Call::ibwait);
    EXPECT_EQ(panel.calls.back().arguments, (std::vector<long>{0, 0x5000}));
    // The window says it waits, then that the wait ran out: no error code, no failure.
    EXPECT_EQ(console.shown(),
              "address  1  Waiting up to 3 s for a service request...\n"
              "address  1  No service request came within 3000 ms.");
}

// Each line carries the address it was for; Save writes what the window shows as UTF-8 text, and
// Esc closes the window.
TEST(CommandConsole, SavesItsTranscriptAndClosesWithEsc) {
    Panel panel({"--reply", "2=IN255\\r\\n"});
    Console console(panel);
    console.window->findChild<QComboBox*>(QStringLiteral("ConsoleAddress"))->setCurrentIndex(2);
    console.enter(QStringLiteral(":INPUT? BYTE0"));
    EXPECT_EQ(console.shown(),
              "address  2  > \":INPUT? BYTE0\"\n"
              "address  2  < \"IN255\\r\\n\"");

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("transcript.txt"));
    QTimer::singleShot(0, [&path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    console.click("ConsoleSave");
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), console.replies->toPlainText() + '\n');

    console.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(console.window));
    const QPointer<QWidget> window = console.window;
    QTest::keyClick(console.command, Qt::Key_Escape);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

// On a bench in real time the wait lasts the press's 3 s: meanwhile the console says it waits, the
// busy cursor shows and the window goes on repainting (a timer of its event loop runs); a close
// asked meanwhile comes once the wait is over, after the wait's last driver call.
TEST(CommandConsole, WaitForSrqSaysItWaitsAndTheWindowRepaintsMeanwhile) {
    Panel panel({"--real-time"});
    Console console(panel);
    bool ranDuringTheWait = false, busy = false;
    QString shown;
    QTimer::singleShot(200, &panel.window, [&] {
        ranDuringTheWait = !panel.calls.empty() && panel.calls.back().call == Call::ibtmo;
        busy = QApplication::overrideCursor() != nullptr;
        shown = console.replies->toPlainText();
        panel.window.close();
    });
    console.click("ConsoleWaitSrq");
    EXPECT_TRUE(ranDuringTheWait);
    EXPECT_TRUE(busy);
    EXPECT_TRUE(shown.endsWith("address  1  Waiting up to 3 s for a service request..."))
        << shown.toStdString();
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel.window.isVisible());
    std::vector<Call> kinds;
    for (const gpib::CallRecord& call : panel.calls) kinds.push_back(call.call);
    const auto wait = std::find(kinds.begin(), kinds.end(), Call::ibwait);
    ASSERT_NE(wait, kinds.end());
    EXPECT_EQ(std::vector<Call>(wait, kinds.end()),
              (std::vector<Call>{Call::ibwait, Call::ibonl, Call::ibonl}));
}

TEST(Tools, SayWhenTheDriverLacksTheirCallAndEndThePressNormally) {
    test_support::BenchWithoutOptionalCalls driver;
    bus::MGPNI gp(driver);
    test_support::PanelRig panel(gp);
    EXPECT_TRUE(triggerAndReadBox(panel, "mnuScan").contains("has no ibln"));
    EXPECT_TRUE(panel.window.logText().endsWith(
        "機器の検索・・・このドライバには ibln がありません・・失敗\r\n"
        "終了処理開始・・・STA:&H100< CMPL > err:&H0\r\n"));

    panel.window.findChild<QAction*>(QStringLiteral("mnuConsole"))->trigger();
    auto* console = panel.window.findChild<QWidget*>(QStringLiteral("CommandConsole"));
    const std::pair<const char*, const char*> buttons[] = {
        {"ConsoleSerialPoll", "シリアルポール・・・このドライバには ibrsp がありません"},
        {"ConsoleDeviceClear", "デバイスクリアを発行・・・このドライバには ibclr がありません"},
        {"ConsoleWaitSrq", "SRQ待ち・・・このドライバには ibwait がありません"},
    };
    for (const auto& [button, line] : buttons) {
        const QString before = panel.window.logText();
        console->findChild<QPushButton*>(QLatin1String(button))->click();
        const QString logged = panel.window.logText().mid(before.size());
        EXPECT_TRUE(logged.contains(QString::fromUtf8(line) + "・・失敗\r\n終了処理開始"))
            << logged.toStdString();
    }
    EXPECT_TRUE(driver.bench.onlineDescriptors().empty());
}

}  // namespace
