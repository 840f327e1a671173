#include "gpib/driver_libraries.h"
#include "gpib/library_driver.h"

namespace gpib {

std::vector<std::string> defaultLibraryNames() {
    return {"libgpib.so.0", "libni4882.so", "libgpibapi.so"};
}

std::string driverInstallAdvice() {
    return "Install an NI-488.2-compatible GPIB driver for your board (linux-gpib, for example, "
           "provides libgpib.so.0). The library is found by the system's library search only, "
           "never in the current folder: run ldconfig after installing it, or add its folder to "
           "LD_LIBRARY_PATH. Then start the program again.";
}

}  // namespace gpib
