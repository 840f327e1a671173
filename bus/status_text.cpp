/*
 * Builds the one-line status text from the layer's kept copy, without calling the driver. A status
 * of 0x0100 with error 0 reads "STA:&H100< CMPL > err:&H0".
 */
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

#include "bus/mgpni.h"
#include "gpib/driver_names.h"

namespace bus {

namespace {

struct BitName {
    int bit;
    std::string_view text;
};

// The order here is the order in the text, from the highest bit down. Each name brings its own
// leading blank, so no set bits give "< >".
constexpr std::array<BitName, 14> kBitNames = {{
    {gpib::sta::ERR, " ERR"},
    {gpib::sta::TIMO, " TIMO"},
    {gpib::sta::END, " END"},
    {gpib::sta::SRQI, " SRQI"},
    {gpib::sta::RQS, " RQS"},
    {gpib::sta::CMPL, " CMPL"},
    {gpib::sta::LOK, " LOK"},
    {gpib::sta::REM, " REM"},
    {gpib::sta::CIC, " CIC"},
    {gpib::sta::ATN, " ATN"},
    {gpib::sta::TACS, " TACS"},
    {gpib::sta::LACS, " LACS"},
    {gpib::sta::DTAS, " DTAS"},
    {gpib::sta::DCAS, " DCAS"},
}};

// Upper-case hexadecimal without leading zeros.
std::string hex(uint16_t value) {
    // Four digits hold any 16-bit value, so the conversion cannot run out of room; zero gives "0".
    std::array<char, 4> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    std::string text(digits.data(), end);
    for (char& c : text) {
        // std::to_chars writes a to f in lower case.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace

std::string MGPNI::GpStatusText() const {
    std::string text = "STA:&H" + hex(driverStatus_) + "<";
    for (const auto& name : kBitNames) {
        if ((driverStatus_ & name.bit) != 0) {
            text += name.text;
        }
    }
    text += " >";
    if ((GpLastStatus.Status & gpib::sta::ERR) != 0) {
        const gpib::ErrorCode* error = gpib::errorCodeRow(driverError_);
        // A code with no row, or a row with no meaning, adds no err part at all.
        if (error != nullptr && !error->meaning.empty())
            text += " err:" + std::string(error->name) + "<" + std::string(error->meaning) + ">";
    } else {
        // A status with TIMO but no ERR also comes here and shows the bare number.
        text += " err:&H" + hex(static_cast<uint16_t>(driverError_));
    }
    return text;
}

}  // namespace bus
