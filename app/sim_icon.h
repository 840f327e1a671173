#pragma once

#include <QIcon>
#include <QImage>

// The simulated panel's window icon, the pixels of packaging/zaq415xdp926-sim.png compiled in as
// they are: decoding a PNG at start would have Qt look through its image format plugins first.
QImage simulatedPanelIconImage();
QIcon simulatedPanelIcon();
