/*
 * Names the bench's driver library as a Linux shared object.
 */
#include "options/bench_library_file.h"

namespace options {

const char* benchLibraryFile() {
    return "libgpib-sim.so";
}

}  // namespace options
