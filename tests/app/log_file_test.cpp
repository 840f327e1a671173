// The log kept in a file: every text the panel logs, after more presses than the pane keeps.
#include <QAbstractButton>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "app/log_file.h"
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
    const auto file = LogFile::open(path, error);
    ASSERT_TRUE(file) << error;

    test_support::BenchPanel panel;
    ZAQ415XDP926& window = panel.window;
    file->keep(window);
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
        const auto file = LogFile::open(path, error);
        ASSERT_TRUE(file) << error;
        file->append(QStringLiteral("初期設定開始・・・\r\n"));
    }  // closing flushes
    EXPECT_EQ(contents(path), "before\r\n初期設定開始・・・\r\n");
    EXPECT_EQ(LogFile::open(testing::TempDir() + "no/such/folder/x.log", error), nullptr);
    EXPECT_NE(error.find("x.log\" for appending"), std::string::npos) << error;
}

}  // namespace
