/*
 * Names the bench's driver library as a Windows DLL.
 */
#include "options/bench_library_file.h"

namespace options {

const char* benchLibraryFile() {
    return "gpib-sim.dll";
}

}  // namespace options
