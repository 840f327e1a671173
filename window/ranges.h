#pragma once

#include <cstdint>
#include <string_view>

// The six output ranges of the analog channels, by the index of their entry in a range list.

// The slider position worth 0 mV in `range`; 0 for an index outside 0..5.
int16_t RangeZeroPosition(int16_t range);

// Millivolts at slider `position` in `range`; 0 for an index outside 0..5. Every result is an exact
// multiple of 1.25 mV.
double PositionToMillivolts(int16_t range, int16_t position);

// The analog module's code for `range` ("P10" ... "N05"); empty for an index outside 0..5.
std::string_view RangeCode(int16_t range);
