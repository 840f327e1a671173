#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Hands out a fuzz input's bytes in order; zeros once they run out.
class InputBytes {
public:
    InputBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return next_ == size_; }
    uint8_t byte() { return next_ < size_ ? data_[next_++] : 0; }
    int16_t word() { return static_cast<int16_t>(byte() | byte() << 8); }
    int32_t longWord() {
        const auto low = static_cast<uint16_t>(word());
        const auto high = static_cast<uint16_t>(word());
        return static_cast<int32_t>(static_cast<uint32_t>(high) << 16 | low);
    }
    // Up to `count` bytes, fewer when the input ends.
    std::vector<uint8_t> bytes(size_t count) {
        const size_t taken = std::min(count, size_ - next_);
        std::vector<uint8_t> run(data_ + next_, data_ + next_ + taken);
        next_ += taken;
        return run;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t next_ = 0;
};
