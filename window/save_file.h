#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <vector>

class QWidget;

// The files the run itself goes on writing (its trace and its log): a save never replaces them.
using RunFiles = std::vector<std::filesystem::path>;

// Writes `bytes` to the file at `path` whole or not at all: into a new file beside it, flushed and
// checked, then given the old file's permissions and renamed over it, so an old file at `path`
// stays as it was when anything fails. Refused before anything is written: a path that names
// something other than a regular file (a FIFO, a device, a folder), and one of `runFiles` or a file
// the process holds open for writing (filesOpenForWriting), however it is reached (the same device
// and inode). Returns the reason when it fails, an empty text when
// it saved.
QString writeWholeFile(const QString& path, const QByteArray& bytes, const RunFiles& runFiles);

// writeWholeFile, and on a failure a box over `parent` naming the file and the reason, as plain
// text. Returns whether the file was saved.
bool saveWholeFile(QWidget* parent, const QString& path, const QByteArray& bytes,
                   const RunFiles& runFiles);
