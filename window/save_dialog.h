#pragma once

#include <QDateTime>
#include <QString>

class QFileDialog;
class QWidget;

// What a save dialog offers: the user's documents folder, a name made of `stem` and the time
// (stem-YYYYMMDD-HHMMSS.extension), and `extension` added to a name typed without one.
struct SaveOffer {
    QString title;
    QString filter;  // the dialog's name filters, as QFileDialog takes them
    QString stem;
    QString extension;  // without its dot
};

// Sets `dialog` up to save as `offer` says, proposing the name for `when`.
void prepareSaveDialog(QFileDialog& dialog, const SaveOffer& offer, const QDateTime& when);

// Asks over `parent` where to save, proposing a name for now; the path chosen, or an empty text
// when the dialog was cancelled.
QString askSavePath(QWidget* parent, const SaveOffer& offer);
