#pragma once

#include <QFont>

// The window's default font: a Japanese face that fontconfig finds, at a size at which every
// caption fits its control.
QFont defaultFont();

// The fixed-pitch font of the lamp-row legends, standing in for a face this system may lack.
QFont legendFont();

// The log pane's font: the window's default font, followed by a face that has the control pictures
// standing for the control bytes of a reply.
QFont logFont();
