#pragma once

#include <string>
#include <string_view>

#include "gpib/driver.h"
#include "sim/bench.h"

namespace test_support {

// The eos arguments the panel opens every device with: CR with XEOS, then LF with REOS.
constexpr int kOpenEos = 0x80D;
constexpr int kReadEos = 0x40A;

// Driver calls made on a driver directly, as the panel's bus layer makes them.

// Opens a device descriptor as the panel does (timeout code 12, END on the last byte).
inline int openDevice(gpib::Driver& bench, int pad) {
    const int ud = bench.ibdev(0, pad, 0, 12, 1, kOpenEos);
    bench.ibeos(ud, kReadEos);
    return ud;
}

inline int writeText(gpib::Driver& bench, int ud, std::string_view text) {
    return bench.ibwrt(ud, text.data(), static_cast<long>(text.size()));
}

// The bytes one read delivered (ibcntl of them).
inline std::string readText(gpib::Driver& bench, int ud, long count = 100) {
    std::string buffer(static_cast<std::size_t>(count), '\0');
    bench.ibrd(ud, buffer.data(), count);
    buffer.resize(static_cast<std::size_t>(bench.ibcntl()));
    return buffer;
}

}  // namespace test_support
