/*
 * Joins printable ASCII, the fixed log texts and the range captions into one long string, then
 * reduces it to one copy of each character, in order of first appearance.
 */
#include "window/log_glyphs.h"

#include <QSet>

#include "instruments/zaq415.h"
#include "window/log_texts.h"
#include "window/tool_log_texts.h"

QString logGlyphs() {
    using namespace logtext;
    // Repeats are welcome at this stage: the three "・" that end kInitStart all go in, and the
    // filter below keeps one.
    QString all;
    for (char16_t printable = u' '; printable <= u'~'; ++printable) all += QChar(printable);
    // A new log text has to be listed here too, or its characters are missed unless another text
    // has them. kCrLf is left out, as a line end needs no glyph.
    for (const QString* text :
         {&kInitStart,        &kTimeoutStart,    &kClearStart,       &kDone,
          &kFailed,           &kSucceeded,       &kCloseStart,       &kZaqAddressLabel,
          &kXdpAddressLabel,  &kPcAddressLabel,  &kCh0RangeLine,     &kCh1RangeLine,
          &kCh0RangeStart,    &kCh1RangeStart,   &kRangeCommand,     &kCh0VoltageStart,
          &kCh1VoltageStart,  &kVoltageStartEnd, &kVoltageCommand,   &kBracketClose,
          &kStatusQueryStart, &kInputQueryStart, &kQuerySent,        &kReplyStart,
          &kStatusReply,      &kInputReply,      &kReplyNotNumber,   &kOutputCommand,
          &kOutputResult,     &kLineSucceeded,   &kLineFailed,       &kOutputNotNumber,
          &kWatchStart,       &kWatchPeriod,     &kWatchPeriodEnd,   &kWatchEnd,
          &kWatchReads,       &kWatchChanges,    &kWatchTimes,       &kDeviceAddressLabel,
          &kScanStart,        &kScanFound,       &kScanNone,         &kCommandStart,
          &kSerialPollStart,  &kStatusByteLine,  &kDeviceClearStart, &kWaitSrqStart,
          &kMissingCallStart, &kMissingCallEnd})
        all += *text;
    for (const instruments::OutputRange& range : instruments::kOutputRanges)
        all += QString::fromUtf8(range.caption.data(), qsizetype(range.caption.size()));
    // The set answers whether a character was seen, but has no fixed order; the string keeps the
    // order.
    QString glyphs;
    QSet<QChar> seen;
    for (const QChar character : all)
        if (!seen.contains(character)) {
            seen.insert(character);
            glyphs += character;
        }
    return glyphs;
}
