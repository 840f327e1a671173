#include "window/fonts.h"

#include <QFontDatabase>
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

QStringList legendFamilies(const QStringList& installed) {
    const QString wanted = QStringLiteral("ＭＳ ゴシック");
    const QString standIn = QStringLiteral("Noto Sans Mono CJK JP");
    // A family that is not installed still costs Qt a fallback search for it at the first layout.
    if (installed.contains(wanted)) return {wanted, standIn};
    return {standIn};
}

QFont legendFont() {
    QFont font;
    font.setFamilies(legendFamilies(QFontDatabase::families()));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(9.75);
    font.setWeight(QFont::Normal);
    return font;
}

QFont logFont() {
    QFont font = defaultFont();
    // Found by family name through fontconfig; Qt takes a glyph the first family lacks from the
    // next one, and loads that face only when such a glyph is first drawn.
    font.setFamilies(font.families() << QStringLiteral("Symbola"));
    return font;
}
