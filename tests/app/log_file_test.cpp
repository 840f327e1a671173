// The log kept in a file: every text the panel logs, after more presses than the pane keeps.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QPlainTextEdit>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "app/log_file.h"
#include "app/log_keeping.h"
#include "app/write_failure_report.h"
#include "app/write_failures_in_pane.h"
#include "tests/support/panel_rig.h"
#include "window/zaq415xdp926.h"

namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(LogFile, HoldsEveryPressThePaneHasCut) {
    const std::string path = testing::TempDir() + "log_file_test.log";
    std::remove(path.c_str());
    std::string error;
    const auto file = openLogFile(path, error);
    ASSERT_TRUE(file) << error;

    test_support::BenchPanel panel;
    ZAQ415XDP926& window = panel.window;
    const LogKeeping keeping(*file, window);
    auto* statusRead = panel.control<QAbstractButton>("Command3(0)");

    // Every press of the status read logs the same text; the first shows what it is.
    statusRead->click();
    const QString onePress = window.logText();
    ASSERT_FALSE(onePress.isEmpty());
    EXPECT_EQ(contents(path), onePress.toStdString());  // flushed at the press's end
    // The operator's own edits in the pane are not the log's.
    window.logPane()->appendPlainText(QStringLiteral("typed by hand"));
    const int presses = static_cast<int>(2 * 9000 / onePress.size()) + 2;
    for (int i = 1; i < presses; ++i) statusRead->click();

    EXPECT_LT(window.logText().size(), presses * onePress.size());  // the pane has cut its head
    EXPECT_EQ(QString::fromStdString(contents(path)), onePress.repeated(presses));
}

TEST(LogFile, IsAppendedToAndOneThatCannotBeOpenedIsSaidSo) {
    const std::string path = testing::TempDir() + "log_file_append_test.log";
    { std::ofstream(path, std::ios::binary) << "before\r\n"; }
    std::string error;
    {
        const auto file = openLogFile(path, error);
        ASSERT_TRUE(file) << error;
        file->write("初期設定開始・・・\r\n");
    }
    EXPECT_EQ(contents(path), "before\r\n初期設定開始・・・\r\n");
    EXPECT_EQ(openLogFile(testing::TempDir() + "no/such/folder/x.log", error), nullptr);
    EXPECT_NE(error.find("x.log\" for appending"), std::string::npos) << error;
}

#ifndef _WIN32  // the file size limit is POSIX's
// Presses whose log cannot be written, as on a full file system (here the file's size limit): the
// panel goes on, the failure is said once in the pane after the press, and once the log can be
// written again a line says how much is missing there.
// The file size limit is POSIX's.
#ifndef _WIN32
TEST(LogFile, AFailedWriteIsSaidInThePaneOnceAndTheGapIsMarked) {
    const std::string path = testing::TempDir() + "log_file_failure_test.log";
    std::remove(path.c_str());
    std::string error;
    const auto file = openLogFile(path, error);
    ASSERT_TRUE(file) << error;
    WriteFailureReport report("log_file_test");
    file->setFailureReport(report.report());

    test_support::BenchPanel panel;
    ZAQ415XDP926& window = panel.window;
    const LogKeeping keeping(*file, window);
    showWriteFailuresIn(report, *window.logPane());
    auto* statusRead = panel.control<QAbstractButton>("Command3(0)");
    statusRead->click();
    const std::string onePress = contents(path);
    ASSERT_FALSE(onePress.empty());

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit full = before;
    full.rlim_cur = onePress.size();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    statusRead->click();
    statusRead->click();
    setrlimit(RLIMIT_FSIZE, &before);
    QCoreApplication::processEvents();
    statusRead->click();

    const std::string said = "cannot write the log \"" + path +
                             "\": File too large; each later write is tried again, and a gap "
                             "marked where writing resumes";
    EXPECT_EQ(contents(path), onePress + "[" + std::to_string(2 * onePress.size()) +
                                  " bytes of the log could not be written here: File too large]"
                                  "\r\n" +
                                  onePress);
    const QString pane = window.logPane()->toPlainText();
    EXPECT_EQ(pane.count(QString::fromStdString(said)), 1) << pane.toStdString();
    // After the second press's lines, whole, and before the fourth's.
    EXPECT_TRUE(pane.contains("err:&H0\n" + QString::fromStdString(said) + "\n\nZAQ-415 GPIB"))
        << pane.toStdString();
}
#endif

#endif

}  // namespace
