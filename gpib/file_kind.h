#pragma once

#include <filesystem>

namespace gpib {

// What a file of that type is, as a line of text says it: "a folder", "a character device" ...
const char* fileKind(std::filesystem::file_type type);

}  // namespace gpib
