#pragma once

#include <optional>
#include <vector>

namespace sim {

// What the bench keeps for one descriptor (the board's or a device's).
struct DescriptorSettings {
    int pad = 0;
    int timeoutCode = 0;
    char eosChar = 0;
    bool readEos = false;  // a read ends after eosChar (REOS)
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
