#include "gpib/driver_libraries.h"
#include "gpib/library_driver.h"

namespace gpib {

// ni4882.dll is NI-488.2's current library, 32- and 64-bit; gpib-32.dll is the older name, which
// NI ships 32-bit only and other vendors' compatible drivers still provide.
std::vector<std::string> defaultLibraryNames() {
    return {"ni4882.dll", "gpib-32.dll"};
}

std::string driverInstallAdvice() {
    return "Install an NI-488.2-compatible GPIB driver for your board (NI-488.2, for example, "
           "provides ni4882.dll), built for the same architecture as this program (a 64-bit "
           "program needs the 64-bit library). The library is loaded from the Windows system "
           "folder only, where the driver's installer puts it, never from the current folder or "
           "the program's folder. Then start the program again.";
}

}  // namespace gpib
