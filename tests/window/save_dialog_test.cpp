// The save dialogs: where they open, the name they propose, and the extension they add.
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

#include "window/save_dialog.h"

namespace {

// The third and fourth strings become the proposed file name, with the time between them:
// `zaq415xdp926` and `log` give `zaq415xdp926-20270104-060507.log`.
const SaveOffer kLog{"Save Log", "Text (*.txt *.log);;All files (*)", "zaq415xdp926", "log"};
const SaveOffer kWatch{"Save What Was Watched", "CSV files (*.csv);;All files (*)",
                       "zaq415xdp926-watch", "csv"};
// Month, day, hour, minute and second are all below ten, so a name that drops a leading zero
// fails: 6:05:07 has to come out as `060507`.
const QDateTime kWhen(QDate(2027, 1, 4), QTime(6, 5, 7));

// On Linux a home folder of the test's own, with a documents folder; on Windows the user's.
class SaveDialogTest : public testing::Test {
protected:
#ifndef _WIN32
    // The old values are read in the initializers, before the body overwrites the variables.
    // QStandardPaths works from both: with no `user-dirs.dirs` under the new config path, the
    // documents folder is `Documents` in the new home.
    SaveDialogTest() : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        QDir(home_.path()).mkdir("Documents");
    }
    // The environment belongs to the whole process, so it is put back here for later tests, before
    // the members go and `home_` deletes its folder.
    ~SaveDialogTest() override {
        restore("HOME", oldHome_);
        restore("XDG_CONFIG_HOME", oldConfig_);
    }
    static void restore(const char* name, const QByteArray& value) {
        // Null means the variable was not set at all; it is removed again rather than left set to
        // an empty string.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QTemporaryDir home_;
    const QByteArray oldHome_;
    const QByteArray oldConfig_;
#endif
    static QString documents() {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .absolutePath();
    }
};

TEST_F(SaveDialogTest, OpensInTheDocumentsFolderWithANameForTheTime) {
    ASSERT_TRUE(QDir(documents()).exists()) << documents().toStdString();
    const struct {
        SaveOffer offer;
        QString name;
    } cases[] = {
        {kLog, "zaq415xdp926-20270104-060507.log"},
        {kWatch, "zaq415xdp926-watch-20270104-060507.csv"},
    };
    for (const auto& c : cases) {
        QFileDialog dialog;
        prepareSaveDialog(dialog, c.offer, kWhen);
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.windowTitle(), c.offer.title);
        EXPECT_EQ(dialog.directory().absolutePath(), documents());
        EXPECT_EQ(dialog.selectedFiles(), QStringList{QDir(documents()).filePath(c.name)});
    }
}

// A name typed without an extension gets the offer's; one with an extension keeps it.
TEST_F(SaveDialogTest, AddsTheExtensionToANameTypedWithoutOne) {
    const struct {
        SaveOffer offer;
        QString typed;
        QString saved;
    } cases[] = {
        {kWatch, "watch1", "watch1.csv"},
        {kLog, "run", "run.log"},
        {kLog, "run.txt", "run.txt"},
        {kWatch, "watch1.csv", "watch1.csv"},
    };
    for (const auto& c : cases) {
        QFileDialog dialog;
        prepareSaveDialog(dialog, c.offer, kWhen);
        // This has to follow prepareSaveDialog, as it replaces the name proposed there. The bare
        // name is taken relative to the dialog's folder, so selectedFiles returns a full path.
        dialog.selectFile(c.typed);
        EXPECT_EQ(dialog.selectedFiles(), QStringList{QDir(documents()).filePath(c.saved)})
            << c.typed.toStdString();
    }
}

#ifndef _WIN32
// Without a documents folder the dialog opens in the home folder.
TEST_F(SaveDialogTest, OpensInTheHomeFolderWithoutADocumentsFolder) {
    // rmdir removes only an empty folder, and it has to run before the dialog is prepared, when
    // the starting folder is chosen.
    ASSERT_TRUE(QDir(home_.path()).rmdir("Documents"));
    QFileDialog dialog;
    prepareSaveDialog(dialog, kLog, kWhen);
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(home_.path()).absolutePath());
}
#endif

}  // namespace
