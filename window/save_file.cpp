#include "window/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

#include <algorithm>
#include <system_error>

#include "window/plain_message_box.h"
#include "window/written_files.h"

namespace {

// Why a save must not replace what is at `target`; an empty text when it may. A missing file may
// be made.
QString refusal(const QFileInfo& target, const RunFiles& runFiles) {
    namespace fs = std::filesystem;
    const fs::path path = target.filesystemFilePath();
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return {};
    if (!fs::is_regular_file(status))
        return QCoreApplication::translate(
            "SaveFile", "It is not a regular file: a save would put a regular file in its place.");
    const auto isTarget = [&](const fs::path& file) {
        std::error_code unknown;
        return fs::equivalent(path, file, unknown);
    };
    const std::vector<fs::path> openForWriting = filesOpenForWriting();
    const bool written = std::any_of(runFiles.begin(), runFiles.end(), isTarget) ||
                         std::any_of(openForWriting.begin(), openForWriting.end(), isTarget);
    if (written)
        return QCoreApplication::translate(
            "SaveFile",
            "This program is writing to it as its trace or log: a save would end that "
            "recording.");
    return {};
}

}  // namespace

QString writeWholeFile(const QString& path, const QByteArray& bytes, const RunFiles& runFiles) {
    const QFileInfo target(path);
    if (const QString refused = refusal(target, runFiles); !refused.isEmpty()) return refused;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // Every byte reaches the system before the rename: a write that fails only while flushing (a
    // full disk) would otherwise go unseen by commit(), which renames over the old file.
    // What is not committed is removed with `file`.
    if (file.write(bytes) != bytes.size() || !file.flush()) return file.errorString();
    // Qt gives the new file the old one's permissions, but takes this user's own rights (root's
    // write access to a 0444 file) for the owner's: the owner's, group's and others' alone are
    // kept.
    constexpr QFileDevice::Permissions kThisUser =
        QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    if (target.exists() && !file.setPermissions(target.permissions() & ~kThisUser))
        return file.errorString();
    if (!file.commit()) return file.errorString();
    return {};
}

bool saveWholeFile(QWidget* parent, const QString& path, const QByteArray& bytes,
                   const RunFiles& runFiles) {
    const QString reason = writeWholeFile(path, bytes, runFiles);
    if (reason.isEmpty()) return true;
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("SaveFile", "Not Saved"),
                    QCoreApplication::translate("SaveFile", "Could not save to \"%1\".\n%2")
                        .arg(QDir::toNativeSeparators(path), reason),
                    QMessageBox::Ok, parent);
    // The file name is the operator's, the reason the system's: neither is markup.
    showAsPlainText(box);
    box.exec();
    return false;
}
