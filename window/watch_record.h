#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

// One read of the watched input port: when it was made, by the clock and in milliseconds since
// the watch started, and the number the reply held.
struct WatchRead {
    QDateTime at;
    qint64 sinceStartMs = 0;
    int32_t value = 0;
};

// The eight input lines TD8 .. TD1 of a value as the lamps show them, "1" for a lit lamp, in two
// groups of four: "1010 0101".
QString lineBits(int32_t value);

// The time of day of a read, to the millisecond: "13:20:05.123".
QString timeOfDay(const QDateTime& at);

// Every read as CSV in UTF-8, CR LF line ends: a header line, then one row per read with its
// local time in ISO 8601 with milliseconds and the offset from UTC, the milliseconds since the
// start, the value, and TD8 .. TD1 as 0 or 1.
QByteArray watchCsv(const std::vector<WatchRead>& reads);
