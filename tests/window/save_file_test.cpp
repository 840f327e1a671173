/*
 * Checks that writeWholeFile either replaces a file completely or leaves the old one untouched,
 * with no stray file beside it. An empty result means success; otherwise it holds the reason. Each
 * test works in its own temporary folder, which is removed with the fixture.
 */
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#endif
#include <csignal>

#include "window/save_file.h"

namespace {

// The marker keeps a file that cannot be opened from passing as an empty one.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void plant(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class SaveFileTest : public testing::Test {
protected:
    QTemporaryDir folder;
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // Only the named files are in the folder: nothing was left beside them.
    void expectOnly(const QStringList& names) const {
        // Hidden entries are listed too, so a leftover temporary file with a leading dot would be
        // found.
        EXPECT_EQ(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            names);
    }
};

TEST_F(SaveFileTest, WritesTheBytesExactlyOverAnOldFile) {
    const QByteArray bytes = QStringLiteral("初期設定開始・・・\r\nline\r\n").toUtf8();
    // The old text has 50 bytes and the new one 35, so a write without truncation would leave a
    // tail.
    plant(path("log.txt"), "an old, longer file that must be replaced entirely");
    EXPECT_EQ(writeWholeFile(path("log.txt"), bytes), "");
    EXPECT_EQ(contents(path("log.txt")), bytes);
    expectOnly({"log.txt"});
}

TEST_F(SaveFileTest, AFolderOrAMissingFolderIsRefusedWithTheReason) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    for (const char* name : {"sub", "missing/log.txt"}) {
        const QString reason = writeWholeFile(path(name), "bytes");
        EXPECT_FALSE(reason.isEmpty()) << name;
    }
    EXPECT_TRUE(QFileInfo(path("sub")).isDir());
    expectOnly({"sub"});
}

#ifndef _WIN32
// A write that runs out of room (here the process's file size limit) leaves the old file whole
// and nothing beside it.
TEST_F(SaveFileTest, AWriteThatFailsLeavesTheOldFileAsItWas) {
    plant(path("log.txt"), "old");
    const QByteArray big(64 * 1024, 'x');
    rlimit kept{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &kept), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write return an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = kept;
    // The soft limit alone is lowered, because an ordinary process may raise it again up to the
    // hard limit.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString reason = writeWholeFile(path("log.txt"), big);
    // The limit holds for the whole process, so it is lifted before the checks and before the
    // signal's old handling returns.
    setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(contents(path("log.txt")), "old");
    expectOnly({"log.txt"});
}
#endif

}  // namespace
