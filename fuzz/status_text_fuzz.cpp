// Drives the bus layer's status text with any ibsta and iberr a driver could leave, through a
// recording driver answering with them, and checks the text's shape.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bus/mgpni.h"
#include "fuzz/check.h"
#include "tests/support/recording_driver.h"

namespace {

// A lower-case digit ends the number in readHex, so one of the checks then fails.
bool isUpperHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// The hexadecimal number at text[from], upper case without leading zeros; where it ends.
unsigned long readHex(const std::string& text, std::size_t from, std::size_t& end) {
    end = from;
    while (end < text.size() && isUpperHex(text[end])) ++end;
    check(end > from, "a hexadecimal number follows &H");
    // A lone 0 passes, so zero reads as "0", while "0A" is refused.
    check(end - from == 1 || text[from] != '0', "no leading zeros in a hexadecimal number");
    return std::strtoul(text.substr(from, end - from).c_str(), nullptr, 16);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int words[2] = {0, 0};
    // An input shorter than the two ints leaves the rest of them zero; bytes beyond them are
    // ignored.
    std::memcpy(words, data, size < sizeof words ? size : sizeof words);
    test_support::RecordingDriver driver;
    // Set before GpInterfaceClear, the one layer call made here, so that both words are there to
    // be picked up.
    driver.answer(gpib::Call::ibsic, test_support::DriverAnswer::status(words[0], words[1]));
    bus::MGPNI layer(driver);
    layer.GpInterfaceClear();

    // The casts keep the low 16 bits, the status unsigned and the error signed: 0x12348100 becomes
    // 0x8100, and 65535 becomes -1.
    const auto status = static_cast<uint16_t>(words[0]);
    const auto error = static_cast<int16_t>(words[1]);
    check(layer.GpLastStatus == bus::GpStatus{status, error},
          "the last status is the driver's, cut to 16 bits");

    const std::string text = layer.GpStatusText();
    check(text.starts_with("STA:&H"), "the text starts with STA:&H");
    std::size_t end = 0;
    check(readHex(text, 6, end) == status, "the status word follows in hexadecimal");
    check(end < text.size() && text[end] == '<', "the bit names open with <");
    // The search starts at the '<' checked above; skipping the two characters found leaves only
    // the error part in tail.
    const std::size_t close = text.find(" >", end);
    check(close != std::string::npos, "the bit names close with \" >\"");

    const std::string tail = text.substr(close + 2);
    if ((status & gpib::sta::ERR) != 0) {
        check(tail.empty() || (tail.starts_with(" err:E") && tail.ends_with(">")),
              "an error is named");
    } else {
        check(tail.starts_with(" err:&H"), "without ERR the error code is shown in hexadecimal");
        std::size_t errorEnd = 0;
        // The 7 steps over " err:&H". The signed error is compared as unsigned, so -1 must be
        // shown as FFFF.
        check(readHex(tail, 7, errorEnd) == static_cast<uint16_t>(error),
              "the error code's 16 bits are shown");
        check(errorEnd == tail.size(), "nothing follows the error code");
    }
    return 0;
}
