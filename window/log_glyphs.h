#pragma once

#include <QString>

// The characters a press usually adds to the log, each once: printable ASCII (addresses, numbers,
// commands, the driver's status texts), the fixed texts of the panel's and the tools' presses and
// the analog output ranges' captions.
QString logGlyphs();
