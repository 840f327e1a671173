#include "gpib/driver_libraries.h"
#include "gpib/library_driver.h"

namespace gpib {

std::vector<std::string> defaultLibraryNames() {
    return {"libgpib.so.0", "libni4882.so", "libgpibapi.so"};
}

std::string driverInstallAdvice() {
    return "Install an NI-488.2-compatible GPIB driver for your board (linux-gpib, for example, "
           "provides libgpib.so.0). Each name is looked up by the system's library search only: "
           "the "
           "absolute folders in LD_LIBRARY_PATH, then ldconfig's cache and the system's library "
           "folders; never the current folder or the program's own folder. Run ldconfig after "
           "installing the driver, or add its folder to LD_LIBRARY_PATH as an absolute path, then "
           "start the program again.";
}

}  // namespace gpib
