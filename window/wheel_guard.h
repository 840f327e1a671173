#pragma once

class QWidget;

// Keeps the mouse wheel off every list and slider of `window` that lacks the keyboard focus: over
// such a control the wheel changes nothing, neither the control nor anything that holds it. A click
// or Tab gives the control the focus, and the wheel then works on it as usual.
void guardWheel(QWidget& window);
