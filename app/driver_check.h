#pragma once

#include <ostream>

#include "gpib/driver.h"
#include "gpib/library_driver.h"

// The set-up check of the real panel, with no window: the driver loaded as a press loads it (each
// library tried, with its reason, and the one loaded with its full path), board 0's device file,
// board 0 brought online as a press brings it, with the status text of each step, the addresses
// 0..30 where a listener answers, and one verdict line, all written to out. The calls go through
// `driver`, which is `library` or passes its calls on to it. Returns the exit status: 0 when the
// board came online, 1 when it did not.
int runDriverCheck(const gpib::LibraryDriver& library, gpib::Driver& driver, std::ostream& out);
