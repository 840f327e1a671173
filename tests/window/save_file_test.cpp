#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "window/save_file.h"

namespace {

namespace fs = std::filesystem;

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
    plant(path("log.txt"), "an old, longer file that must be replaced entirely");
    EXPECT_EQ(writeWholeFile(path("log.txt"), bytes, {}), "");
    EXPECT_EQ(contents(path("log.txt")), bytes);
    expectOnly({"log.txt"});
}

TEST_F(SaveFileTest, AFolderOrAMissingFolderIsRefusedWithTheReason) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    for (const char* name : {"sub", "missing/log.txt"}) {
        const QString reason = writeWholeFile(path(name), "bytes", {});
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
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = kept;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString reason = writeWholeFile(path("log.txt"), big, {});
    setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(contents(path("log.txt")), "old");
    expectOnly({"log.txt"});
}

// A file system of 64 KiB of its own, mounted where the test may mount one (as root), full but
// but for old.log. A save smaller than the write buffer fails only as it is flushed.
class FullDiskTest : public SaveFileTest {
protected:
    void SetUp() override {
        disk_ = path("disk");
        ASSERT_TRUE(QDir().mkdir(disk_));
        if (mount("tmpfs", QFile::encodeName(disk_).constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
        mounted_ = true;
        plant(old(), "the old log, kept byte for byte\r\n");
        // Fills what is left of the disk.
        QFile filler(disk_ + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    void TearDown() override {
        if (mounted_) umount2(QFile::encodeName(disk_).constData(), MNT_DETACH);
    }
    QString old() const { return disk_ + QStringLiteral("/old.log"); }
    QString disk_;
    bool mounted_ = false;
};

TEST_F(FullDiskTest, TheOldFileStaysAndTheSystemsReasonIsSaid) {
    const QByteArray log(8 * 1024, 'n');
    const QString reason = writeWholeFile(old(), log, {});
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(contents(old()), "the old log, kept byte for byte\r\n");
    EXPECT_EQ(QDir(disk_).entryList(QDir::Files | QDir::Hidden),
              QStringList({"filler", "old.log"}));
}

// The box says it too, and over the operator's window.
TEST_F(FullDiskTest, TheBoxNamesTheFileAndTheReason) {
    QWidget parent;
    QString shown;
    QTimer::singleShot(0, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    EXPECT_FALSE(saveWholeFile(&parent, old(), QByteArray(8 * 1024, 'n'), {}));
    EXPECT_EQ(shown,
              QStringLiteral("Could not save to \"%1\".\nNo space left on device").arg(old()));
    EXPECT_EQ(contents(old()), "the old log, kept byte for byte\r\n");
}

// What a save would replace by a plain file is refused, and stays what it was: a FIFO, and a
// device node (made where the test may make one).
TEST_F(SaveFileTest, AFifoOrADeviceIsRefusedAndStaysWhatItWas) {
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    const bool device =
        mknod(QFile::encodeName(path("null")).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    for (const char* name : {"fifo", "null"}) {
        if (!device && std::string_view(name) == "null") continue;
        SCOPED_TRACE(name);
        const fs::file_type before = fs::symlink_status(path(name).toStdString()).type();
        EXPECT_EQ(writeWholeFile(path(name), "bytes", {}),
                  "It is not a regular file: a save would put a regular file in its place.");
        EXPECT_EQ(fs::symlink_status(path(name).toStdString()).type(), before);
    }
    if (!device) GTEST_SKIP() << "no device node can be made here; the FIFO was refused";
}

// A save keeps the old file's mode, also where this user could write a file its owner may not
// (root, and a file of mode 0444).
TEST_F(SaveFileTest, TheOldFilesPermissionsAreKept) {
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0444)}) {
        if (geteuid() != 0 && (mode & fs::perms::owner_write) == fs::perms::none) continue;
        SCOPED_TRACE(static_cast<int>(mode));
        plant(path("log.txt"), "old");
        fs::permissions(path("log.txt").toStdString(), mode);
        EXPECT_EQ(writeWholeFile(path("log.txt"), "new", {}), "");
        EXPECT_EQ(contents(path("log.txt")), "new");
        EXPECT_EQ(fs::status(path("log.txt").toStdString()).permissions(), mode);
        fs::remove(path("log.txt").toStdString());
    }
}

// The file the run writes as its trace or log is refused however the save names it: by its own
// name, through a link to it, through a link to its folder, as a hard link; a file beside it is
// saved.
TEST_F(SaveFileTest, AFileTheRunWritesIsRefusedHoweverItIsReached) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("real"));
    plant(path("real/run.log"), "the run's log");
    const RunFiles runFiles{path("real/run.log").toStdString(),
                            path("real/run.trace").toStdString()};
    plant(path("real/run.trace"), "# the run's trace");
    fs::create_directory_symlink(path("real").toStdString(), path("lnk").toStdString());
    fs::create_symlink(path("real/run.log").toStdString(), path("to-log").toStdString());
    fs::create_hard_link(path("real/run.trace").toStdString(), path("hard").toStdString());
    for (const char* name : {"real/run.log", "to-log", "lnk/run.log", "lnk/./run.trace", "hard"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(writeWholeFile(path(name), "saved", runFiles),
                  "This program is writing to it as its trace or log: a save would end that "
                  "recording.");
    }
    EXPECT_EQ(contents(path("real/run.log")), "the run's log");
    EXPECT_EQ(contents(path("real/run.trace")), "# the run's trace");
    EXPECT_EQ(writeWholeFile(path("lnk/other.log"), "saved", runFiles), "");
    EXPECT_EQ(contents(path("real/other.log")), "saved");
}
#endif

#ifdef __linux__
// A file the process holds open for writing, whoever opened it (the bench's library its trace),
// is refused without being named; one it only reads may be saved over.
TEST_F(SaveFileTest, AFileTheProcessHoldsOpenForWritingIsRefused) {
    plant(path("read.txt"), "read");
    std::ofstream writing(path("written.trace").toStdString(), std::ios::app);
    writing << "# a trace";
    writing.flush();
    std::ifstream reading(path("read.txt").toStdString());
    EXPECT_EQ(writeWholeFile(path("written.trace"), "saved", {}),
              "This program is writing to it as its trace or log: a save would end that "
              "recording.");
    EXPECT_EQ(contents(path("written.trace")), "# a trace");
    EXPECT_EQ(writeWholeFile(path("read.txt"), "saved", {}), "");
    EXPECT_EQ(contents(path("read.txt")), "saved");
}
#endif

// A file name is shown as the characters it holds, never as markup.
TEST_F(SaveFileTest, TheBoxShowsMarkupInAFileNameAsPlainText) {
    const QString name =
        path("missing") + QStringLiteral("/<font color=red size=7>big<img src=x.png>.txt");
    QWidget parent;
    bool anyMarkup = true;
    QString shown;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            anyMarkup = false;
            for (const QLabel* label : box->findChildren<QLabel*>())
                if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text()))
                    anyMarkup = true;
            shown = box->text();
            box->accept();
        }
    });
    EXPECT_FALSE(saveWholeFile(&parent, name, "bytes", {}));
    EXPECT_FALSE(anyMarkup);
    EXPECT_TRUE(shown.contains(QStringLiteral("<font color=red size=7>big<img src=x.png>.txt")))
        << shown.toStdString();
}

}  // namespace
