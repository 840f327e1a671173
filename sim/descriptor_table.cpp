/*
 * Maps descriptor numbers to settings by position: slot 0 is descriptor 16. open() fills the first
 * empty slot and find() is the range check that close() relies on; closing empties a slot without
 * removing it, so other descriptors keep their numbers.
 */
#include "sim/descriptor_table.h"

#include <algorithm>

namespace sim {

std::optional<int> DescriptorTable::open(const DescriptorSettings& settings) {
    auto slot = std::find(slots_.begin(), slots_.end(), std::nullopt);
    if (slot == slots_.end()) {
        if (slots_.size() == kCapacity) return std::nullopt;
        // Growing the vector may move the slots, so a pointer from find() must not be kept across
        // an open().
        slot = slots_.insert(slots_.end(), std::nullopt);
    }
    *slot = settings;
    return kFirst + static_cast<int>(slot - slots_.begin());
}

DescriptorSettings* DescriptorTable::find(int ud) {
    if (ud < kFirst || ud - kFirst >= static_cast<int>(slots_.size())) return nullptr;
    std::optional<DescriptorSettings>& slot = slots_[static_cast<std::size_t>(ud - kFirst)];
    return slot ? &*slot : nullptr;
}

void DescriptorTable::close(int ud) {
    if (find(ud)) slots_[static_cast<std::size_t>(ud - kFirst)].reset();
}

std::vector<int> DescriptorTable::openDescriptors() const {
    std::vector<int> open;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]) open.push_back(kFirst + static_cast<int>(i));
    return open;
}

}  // namespace sim
