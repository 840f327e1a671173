#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// Writes `bytes` to the file at `path` whole or not at all: into a new file beside it, renamed over
// it once complete, so an old file at `path` stays as it was when anything fails. Returns the
// system's reason when it fails, an empty text when it saved.
QString writeWholeFile(const QString& path, const QByteArray& bytes);

// writeWholeFile, and on a failure a box over `parent` naming the file and the reason. Returns
// whether the file was saved.
bool saveWholeFile(QWidget* parent, const QString& path, const QByteArray& bytes);
