#pragma once

#include <QRect>

#include <vector>

// Where the lamps of a row stand, as the panel draws every row of eight.
constexpr int kLampSize = 13;

// x of the lamp showing bit k: right to left in two groups of four.
constexpr int lampX(int bit) {
    return bit < 4 ? 144 - 16 * bit : 136 - 16 * bit;
}

// The eight lamps of a row at y, the lamp of bit 0 first.
inline std::vector<QRect> lampRowPlaces(int y) {
    std::vector<QRect> places;
    for (int bit = 0; bit < 8; ++bit) places.emplace_back(lampX(bit), y, kLampSize, kLampSize);
    return places;
}
