#pragma once

#include <QFont>
#include <QStringList>

// The window's default font, the log pane's too: a Japanese face that fontconfig finds, at a size
// at which every caption fits its control.
QFont defaultFont();

// The families of the lamp-row legends' font, given the families this system has: the fixed-pitch
// Japanese face the legends are drawn in, where it is installed, then the face standing in for it.
QStringList legendFamilies(const QStringList& installed);

// The fixed-pitch font of the lamp-row legends. The font database is asked each time: build it
// once for all legends.
QFont legendFont();
