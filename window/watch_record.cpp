/*
 * Formats reads for display and for CSV, taking the line states from lampBits in both.
 */
#include "window/watch_record.h"

#include <array>

#include "numbers/numbers.h"
#include "text/bit_groups.h"

namespace {

const QByteArray kCsvHeader = "time,ms_since_start,value,TD8,TD7,TD6,TD5,TD4,TD3,TD2,TD1\r\n";

}  // namespace

QString lineBits(int32_t value) {
    const std::array<bool, 8> lit = lampBits(value);
    uint8_t lines = 0;
    // Element 0 becomes bit 0: with only elements 0 and 2 lit, lines is 0x05.
    for (std::size_t bit = 0; bit < lit.size(); ++bit)
        if (lit[bit]) lines |= static_cast<uint8_t>(1u << bit);
    return QString::fromLatin1(text::bitGroups(lines));
}

QString timeOfDay(const QDateTime& at) {
    return at.toString(QStringLiteral("HH:mm:ss.zzz"));
}

QByteArray watchCsv(const std::vector<WatchRead>& reads) {
    QByteArray csv = kCsvHeader;
    for (const WatchRead& read : reads) {
        const QDateTime local = read.at.toLocalTime();
        // Qt writes no offset for a plain local time, so the time is first given its own offset as
        // a fixed one, such as +09:00.
        csv += local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs).toUtf8();
        csv += ',' + QByteArray::number(read.sinceStartMs) + ',' + QByteArray::number(read.value);
        const std::array<bool, 8> lit = lampBits(read.value);
        // Counts down from bit 7 to match the header, where TD8 comes first.
        for (int bit = 7; bit >= 0; --bit) csv += lit[static_cast<std::size_t>(bit)] ? ",1" : ",0";
        csv += "\r\n";
    }
    return csv;
}
