#include "window/fonts.h"

#include <QString>
#include <QStringList>

QFont defaultFont() {
    QFont font;
    // When the face is missing, the style hint lets fontconfig pick another sans-serif face, and it
    // supplies Japanese glyphs from whatever font has them.
    font.setFamilies({QStringLiteral("Noto Sans CJK JP")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

QFont legendFont() {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("Noto Sans Mono CJK JP")});
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(9.75);
    font.setWeight(QFont::Normal);
    return font;
}
