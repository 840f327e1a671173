#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Every text the panel logs in a run, in order, for ファイル → ログを保存. A run may log for days:
// each full block of the text is kept compressed, only the block still filling as it is.
class WholeLog {
public:
    // How many characters of the log a compressed block holds (one less where the block would
    // end between the halves of a surrogate pair).
    static constexpr qsizetype kBlockLength = 64 * 1024;

    void append(const QString& text);
    // The log in UTF-8, as saved.
    QByteArray utf8() const;

private:
    std::vector<QByteArray> blocks_;  // each the compressed UTF-8 of one full block
    QString filling_;
};
