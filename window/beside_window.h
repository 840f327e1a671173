#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where a tool window of frame size `tool` goes beside the main window's frame `main` on a screen
// whose free area is `available`: to its right, else its left, else below, else above it, the
// first side with room, level with the main window as far as the screen allows. Without room on
// any side, the place on screen that covers least of the main window. The window is always within
// `available`, shrunk to it when larger.
QRect besideRect(const QRect& main, QSize tool, const QRect& available);

// Moves the top-level `tool` beside `main` (besideRect on main's screen), counting in the frame
// the window system adds; done before the tool is first shown.
void placeBeside(QWidget& tool, const QWidget& main);
