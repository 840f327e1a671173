#include "window/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

QFont defaultFont() {
    QFont font;
    // When the face is missing, the style hint lets fontconfig pick another sans-serif face. A
    // glyph the face lacks, such as the log's control pictures, Qt takes from the face fontconfig
    // names for it (Symbola, for the control pictures), which it loads only when such a glyph is
    // first drawn. A second family named here would have Qt ask fontconfig about every script of
    // the first text at once.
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
