/*
 * Turns log characters into their pane form and measures that form. PaneWalk carries the index and
 * the column from one character to the next, and paneForm, paneFormLength and paragraphBreaks run
 * it over a range. width and appendForm must agree for every character, because pane positions are
 * sums of widths while the pane holds the appended forms.
 */
#include "window/pane_form.h"

namespace {

constexpr char16_t kControlPictures = 0x2400;  // U+2400..U+241F picture the C0 controls
constexpr char16_t kDeletePicture = 0x2421;
constexpr char16_t kDelete = 0x7F;
constexpr char16_t kNoBreakSpace = 0xA0;
constexpr char16_t kSoftHyphen = 0xAD;

bool isCrOfCrLf(QStringView text, qsizetype i) {
    return text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
}

bool isLowOfPair(QStringView text, qsizetype i) {
    return i > 0 && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate();
}

// The circled number n, 0..50, as Unicode spreads them over three blocks.
char16_t circled(int n) {
    if (n == 0) return 0x24EA;
    if (n <= 20) return char16_t(0x2460 + n - 1);
    if (n <= 35) return char16_t(0x3251 + n - 21);
    return char16_t(0x32B1 + n - 36);
}

// The one character that a character other than CR and LF shows as.
QChar symbolFor(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x20) return QChar(char16_t(kControlPictures + u));
    if (u == kDelete) return QChar(kDeletePicture);
    // The soft hyphen gives 0xAD - 0x80 = 45, which circled turns into 0x32B1 + 9 = U+32BA.
    if ((u >= 0x80 && u <= kNoBreakSpace) || u == kSoftHyphen) return QChar(circled(u - 0x80));
    return c;
}

}  // namespace

bool endsLine(QStringView text, qsizetype i) {
    return text[i] == u'\r' || text[i] == u'\n';
}

qsizetype lineColumn(ShownLog log, qsizetype i) {
    // This also serves a cut line that is the only one: with headColumn 100 and lastLineStart
    // -100, character 5 has column 105.
    if (i >= log.lastLineStart) return i - log.lastLineStart;
    for (qsizetype j = i; j > 0; --j)
        if (endsLine(log.text, j - 1)) return i - j;
    return log.headColumn + i;
}

bool isLfOfCrLf(QStringView text, qsizetype i) {
    return text[i] == u'\n' && i > 0 && text[i - 1] == u'\r';
}

PaneWalk::PaneWalk(ShownLog log, qsizetype from)
    : log_(log), index_(from), column_(lineColumn(log, from)) {}

bool PaneWalk::breaksParagraph() const {
    // A break at index 0 would open the pane with an empty paragraph, and at column 0 the line end
    // before it has already begun one.
    if (index_ == 0 || column_ == 0 || endsLine(log_.text, index_)) return false;
    const qsizetype place = column_ % kParagraphLength;
    if (place == 0) return !isLowOfPair(log_.text, index_);
    // When column 4096 holds the low half of a pair, the break moves to column 4097, so the pair
    // is not split.
    return place == 1 && column_ > 1 && isLowOfPair(log_.text, index_ - 1);
}

qsizetype PaneWalk::width() const {
    const qsizetype own = !endsLine(log_.text, index_)    ? 1
                          : isLfOfCrLf(log_.text, index_) ? 0
                          : isCrOfCrLf(log_.text, index_) ? 1
                                                          : 2;
    return own + (breaksParagraph() ? 1 : 0);
}

void PaneWalk::appendForm(QString& shown) const {
    const QStringView text = log_.text;
    const qsizetype i = index_;
    if (!endsLine(text, i)) {
        if (breaksParagraph()) shown += u'\n';
        shown += symbolFor(text[i]);
        return;
    }
    if (isLfOfCrLf(text, i)) return;
    // A lone CR gives U+240D and then the line break, the two characters width counts.
    if (!isCrOfCrLf(text, i)) shown += QChar(char16_t(kControlPictures + text[i].unicode()));
    shown += u'\n';
}

void PaneWalk::next() {
    column_ = endsLine(log_.text, index_) ? 0 : column_ + 1;
    ++index_;
}

QString paneForm(ShownLog log, qsizetype from, qsizetype to) {
    QString shown;
    shown.reserve(to - from);
    // The loop does not test atEnd, so `to` must not exceed the text's size.
    for (PaneWalk walk(log, from); walk.index() < to; walk.next()) walk.appendForm(shown);
    return shown;
}

qsizetype paneFormLength(ShownLog log, qsizetype from, qsizetype to) {
    qsizetype length = 0;
    for (PaneWalk walk(log, from); walk.index() < to; walk.next()) length += walk.width();
    return length;
}

std::vector<qsizetype> paragraphBreaks(ShownLog log, qsizetype paneFrom, qsizetype paneTo) {
    std::vector<qsizetype> breaks;
    // Pane positions add up from the first character, so the walk starts at 0 even when paneFrom
    // is far in.
    qsizetype at = 0;
    for (PaneWalk walk(log, 0); !walk.atEnd() && at < paneTo; walk.next()) {
        if (walk.breaksParagraph() && at >= paneFrom) breaks.push_back(at);
        at += walk.width();
    }
    return breaks;
}
