#include "window/whole_log.h"

#include <utility>

namespace {

// zlib's best: a block is compressed once, when it is full, and read back only for a save.
constexpr int kCompression = 9;

}  // namespace

void WholeLog::append(const QString& text) {
    filling_ += text;
    while (filling_.size() > kBlockLength) {
        // A pair's halves go into one block, so each block's UTF-8 is the UTF-8 of its part of the
        // whole text.
        const qsizetype length =
            filling_[kBlockLength - 1].isHighSurrogate() && filling_[kBlockLength].isLowSurrogate()
                ? kBlockLength - 1
                : kBlockLength;
        QByteArray block = qCompress(QStringView(filling_).left(length).toUtf8(), kCompression);
        block.squeeze();  // qCompress leaves the room of the uncompressed bytes
        blocks_.push_back(std::move(block));
        filling_.remove(0, length);
    }
}

QByteArray WholeLog::utf8() const {
    QByteArray bytes;
    for (const QByteArray& block : blocks_) bytes += qUncompress(block);
    return bytes + filling_.toUtf8();
}
