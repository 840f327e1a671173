#include "window/ranges.h"

int16_t RangeZeroPosition(int16_t range) {
    switch (range) {
        case 2:
        case 3:
            return 2048;
        case 4:
        case 5:
            return 4095;
        default:
            return 0;
    }
}

double PositionToMillivolts(int16_t range, int16_t position) {
    // The differences are taken in int, which holds every one of them exactly, so no position can
    // wrap around; for the slider's 0..4095 they are the same as in 16 bits.
    switch (range) {
        case 0:
            return position * 2.5;
        case 1:
            return position * 1.25;
        case 2:
            return (position - 2048) * 5;
        case 3:
            return (position - 2048) * 2.5;
        case 4:
            return (position - 4095) * 2.5;
        case 5:
            return (position - 4095) * 1.25;
        default:
            return 0.0;
    }
}

std::string_view RangeCode(int16_t range) {
    static constexpr std::string_view kCodes[] = {"P10", "P05", "B10", "B05", "N10", "N05"};
    return range >= 0 && range < 6 ? kCodes[range] : std::string_view();
}
