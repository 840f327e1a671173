#pragma once

#include <QColor>

// The colours of a lamp that shows a bit: lit for a 1, dark for a 0.
inline const QColor LedOnColor{128, 255, 255};
inline const QColor LedOffColor{0, 0, 0};
