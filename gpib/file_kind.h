#pragma once

#include <filesystem>
#include <string>

namespace gpib {

// What a file of that type is, as a line of text says it: "a folder", "a character device" ...
std::string fileKind(std::filesystem::file_type type);

}  // namespace gpib
