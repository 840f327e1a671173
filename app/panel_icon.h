#pragma once

#include <QIcon>
#include <QImage>

// The panels' window icons, the pixels of packaging/zaq415xdp926.png and zaq415xdp926-sim.png
// compiled in as they are: decoding a PNG at start would have Qt look through its image format
// plugins first.
enum class PanelIcon { real, simulated };
QImage panelIconImage(PanelIcon panel);
QIcon panelIcon(PanelIcon panel);
