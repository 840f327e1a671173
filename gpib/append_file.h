#pragma once

#include <fstream>
#include <memory>
#include <string>

namespace gpib {

// The file at path opened for appending bytes as they are (created when missing), or nullptr with
// `error` saying in one line why it could not be.
std::unique_ptr<std::ofstream> openForAppending(const std::string& path, std::string& error);

}  // namespace gpib
