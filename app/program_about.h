#pragma once

#include <optional>
#include <string>

#include "window/about_box.h"

namespace gpib {
class LibraryDriver;
}

// What the version box says of the real panel: the library loaded with its full path, that none
// is loaded yet (before the first press), or that none could be.
ProgramAbout libraryProgramAbout(const char* nameAndVersion, const gpib::LibraryDriver& library);

// What it says of the simulated panel: the simulated bench, or the recording it replays.
ProgramAbout benchProgramAbout(const char* nameAndVersion,
                               const std::optional<std::string>& replayFile);
