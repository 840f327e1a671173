#pragma once

class QWidget;

// Makes Enter and Return press the focused push button of `window` exactly as Space does: the
// button goes down with the key and clicks once when the key is released; a held key's repeats add
// nothing.
void pressOnEnter(QWidget& window);
