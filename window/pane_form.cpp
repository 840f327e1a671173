/*
 * Works out what each log character looks like in the pane and how many places it takes. paneWidth
 * and appendPaneForm must agree for every character, since pane positions are found by adding up
 * widths; a change to one needs the same change in the other.
 */
#include "window/pane_form.h"

namespace {

constexpr char16_t kControlPictures = 0x2400;  // U+2400..U+241F picture the C0 controls
constexpr char16_t kDeletePicture = 0x2421;
constexpr char16_t kDelete = 0x7F;
constexpr char16_t kNoBreakSpace = 0xA0;
constexpr char16_t kSoftHyphen = 0xAD;

bool endsLine(QStringView text, qsizetype i) {
    return text[i] == u'\r' || text[i] == u'\n';
}

// In "\r\r\n" the first CR stands alone and the second pairs with the LF.
bool isLfOfCrLf(QStringView text, qsizetype i) {
    return text[i] == u'\n' && i > 0 && text[i - 1] == u'\r';
}

bool isCrOfCrLf(QStringView text, qsizetype i) {
    return text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
}

// The circled number n, 0..50, as Unicode spreads them over three blocks.
char16_t circled(int n) {
    // Each block starts from its own first number: 21 gives 0x3251 and 36 gives 0x32B1.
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
    if ((u >= 0x80 && u <= kNoBreakSpace) || u == kSoftHyphen) return QChar(circled(u - 0x80));
    return c;
}

}  // namespace

void appendPaneForm(QString& shown, QStringView text, qsizetype i) {
    if (!endsLine(text, i)) {
        shown += symbolFor(text[i]);
        return;
    }
    // The CR before it has already added the line break for both.
    if (isLfOfCrLf(text, i)) return;
    if (!isCrOfCrLf(text, i)) shown += QChar(char16_t(kControlPictures + text[i].unicode()));
    shown += u'\n';
}

qsizetype paneWidth(QStringView text, qsizetype i) {
    if (!endsLine(text, i)) return 1;
    if (isLfOfCrLf(text, i)) return 0;
    return isCrOfCrLf(text, i) ? 1 : 2;
}

QString paneForm(QStringView text, qsizetype from, qsizetype to) {
    QString shown;
    // Only an estimate, as a lone CR or LF takes two places.
    shown.reserve(to - from);
    // The whole text is passed, so a CR at to - 1 still sees an LF at `to`.
    for (qsizetype i = from; i < to; ++i) appendPaneForm(shown, text, i);
    return shown;
}
