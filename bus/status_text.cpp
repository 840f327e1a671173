/*
 * Builds the one-line status report: the status word in hexadecimal, the names of its set bits,
 * then the error. The word and error number come from the values kept after the last driver call,
 * while GpLastStatus decides which form the error takes.
 */
#include <array>
#include <string_view>

#include "bus/hex_text.h"
#include "bus/mgpni.h"
#include "gpib/driver_names.h"

namespace bus {

namespace {

struct BitName {
    int bit;
    std::string_view text;
};

// Each text carries its own leading blank, and the row order is the output order: 0xC100 gives
// "STA:&HC100< ERR TIMO CMPL >".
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

}  // namespace

std::string MGPNI::GpStatusText() const {
    std::string text = "STA:" + hexText(driverStatus_) + "<";
    for (const auto& name : kBitNames) {
        if ((driverStatus_ & name.bit) != 0) {
            text += name.text;
        }
    }
    text += " >";
    if ((GpLastStatus.Status & gpib::sta::ERR) != 0) {
        // An error number without a row, or whose row has no meaning text, adds no error part at
        // all.
        const gpib::ErrorCode* error = gpib::errorCodeRow(driverError_);
        if (error != nullptr && !error->meaning.empty())
            text += " err:" + std::string(error->name) + "<" + std::string(error->meaning) + ">";
    } else {
        // The cast keeps the bit pattern, so a negative number prints as its 16-bit form: -1 gives
        // "&HFFFF".
        text += " err:" + hexText(static_cast<uint16_t>(driverError_));
    }
    return text;
}

}  // namespace bus
