#include "gpib/library_driver.h"

namespace gpib {

// ni4882.dll is NI-488.2's current library, 32- and 64-bit; gpib-32.dll is the older name, which
// NI ships 32-bit only and other vendors' compatible drivers still provide.
std::vector<std::string> defaultLibraryNames() {
    return {"ni4882.dll", "gpib-32.dll"};
}

}  // namespace gpib
