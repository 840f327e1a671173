#pragma once

#include <QString>

class QWidget;

// Once `widget` has painted for the first time and the program is idle again, draws `text` in the
// widget's font off screen. The images of its glyphs then wait in Qt's glyph cache, so that a
// later paint of the same glyphs in that font only copies them. Drawing glyphs for the first time
// costs far more than the rest of a paint; done before the first frame, it would delay it.
void warmGlyphsAfterFirstPaint(QWidget& widget, QString text);
