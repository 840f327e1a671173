#pragma once

#include <map>
#include <optional>
#include <vector>

namespace sim {

// What the bench keeps for one descriptor (the board's or a device's): its address, timeout,
// end-of-string mode (the byte and the REOS, XEOS and BIN bits, as ibeos takes it), whether
// writes end with EOI, and every other ibconfig option by its number.
struct DescriptorSettings {
    int pad = 0;
    int sad = 0;  // 0 for none, else 0x60 to 0x7E
    int timeoutCode = 0;
    int eos = 0;
    bool eot = true;
    std::map<int, int> options;

    friend bool operator==(const DescriptorSettings&, const DescriptorSettings&) = default;
};

// The device descriptors handed out by ibdev: the lowest free number from kFirst up, at most
// kCapacity open at once. A number closed again is free for the next open.
class DescriptorTable {
public:
    static constexpr int kFirst = 16;
    static constexpr int kCapacity = 1024;

    // The new descriptor; nullopt when kCapacity are open.
    std::optional<int> open(const DescriptorSettings& settings);
    // nullptr when ud is not an open device descriptor.
    DescriptorSettings* find(int ud);
    void close(int ud);
    std::vector<int> openDescriptors() const;

private:
    std::vector<std::optional<DescriptorSettings>> slots_;  // slot i holds descriptor kFirst + i
};

}  // namespace sim
