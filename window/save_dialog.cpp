/*
 * Sets up the save dialog and returns the path chosen; writing the file is left to the caller.
 */
#include "window/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {

// The user's documents folder, or the home folder where there is none.
QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt may name a documents folder that does not exist, so its presence is checked as well.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

void prepareSaveDialog(QFileDialog& dialog, const SaveOffer& offer, const QDateTime& when) {
    dialog.setWindowTitle(offer.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(offer.filter);
    dialog.setDefaultSuffix(offer.extension);
    dialog.setDirectory(documentsFolder());
    // The format supplies the dot: stem "log" and extension "csv" at 14:07:09 on 5 March 2024 give
    // log-20240305-140709.csv.
    dialog.selectFile(offer.stem + when.toString(QStringLiteral("-yyyyMMdd-HHmmss.")) +
                      offer.extension);
}

QString askSavePath(QWidget* parent, const SaveOffer& offer) {
    QFileDialog dialog(parent);
    prepareSaveDialog(dialog, offer, QDateTime::currentDateTime());
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}
