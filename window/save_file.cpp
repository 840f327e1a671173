/*
 * Saves bytes through a temporary file and reports a failure in a message box.
 */
#include "window/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QSaveFile>

QString writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // A short write returns before commit(), and the destructor then discards the temporary file;
    // only commit() replaces the file at the path.
    if (file.write(bytes) != bytes.size() || !file.commit()) return file.errorString();
    return {};
}

bool saveWholeFile(QWidget* parent, const QString& path, const QByteArray& bytes) {
    const QString reason = writeWholeFile(path, bytes);
    // The empty reason is the only sign of success.
    if (reason.isEmpty()) return true;
    QMessageBox::warning(parent, QCoreApplication::translate("SaveFile", "Not Saved"),
                         QCoreApplication::translate("SaveFile", "Could not save to \"%1\".\n%2")
                             .arg(QDir::toNativeSeparators(path), reason));
    return false;
}
