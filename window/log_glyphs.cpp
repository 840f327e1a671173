/*
 * Joins the texts from all its sources into one string, then keeps the first occurrence of each
 * character, in order.
 */
#include "window/log_glyphs.h"

#include <QSet>

#include "instruments/zaq415.h"
#include "window/log_texts.h"
#include "window/tool_log_texts.h"

QString logGlyphs() {
    QString all;
    for (char16_t printable = u' '; printable <= u'~'; ++printable) all += QChar(printable);
// Each list macro applies this to its entries, so a text added to either list is picked up here
// unasked.
#define LOGTEXT_APPEND(name, text) all += logtext::name;
    LOGTEXT_PANEL(LOGTEXT_APPEND)
    LOGTEXT_TOOLS(LOGTEXT_APPEND)
#undef LOGTEXT_APPEND
    for (const instruments::OutputRange& range : instruments::kOutputRanges)
        all += QString::fromUtf8(range.caption.data(), qsizetype(range.caption.size()));
    QString glyphs;
    QSet<QChar> seen;
    for (const QChar character : all)
        if (!seen.contains(character)) {
            seen.insert(character);
            glyphs += character;
        }
    return glyphs;
}
