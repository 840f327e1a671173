/*
 * Names the Linux driver libraries, bare so the system search finds them.
 */
#include "gpib/library_driver.h"

namespace gpib {

std::vector<std::string> defaultLibraryNames() {
    return {"libgpib.so.0", "libni4882.so", "libgpibapi.so"};
}

}  // namespace gpib
