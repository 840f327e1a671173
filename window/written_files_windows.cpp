/*
 * Reports no files, leaving a save only its RunFiles to check.
 */
#include "window/written_files.h"

std::vector<std::filesystem::path> filesOpenForWriting() {
    return {};
}
