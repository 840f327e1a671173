#pragma once

#include <string_view>

namespace options {

// The file name of the bench's driver library on this system, as its messages name it.
const char* benchLibraryFile();

}  // namespace options
