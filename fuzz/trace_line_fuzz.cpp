// Reads arbitrary bytes as a recorded trace, as zaq415xdp926-sim --replay reads its file: each
// line that the one parser takes as a call's line must be exactly what the writer writes for it,
// and a recording refused says why in one printable line.

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "gpib/trace_line.h"
#include "sim/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto traced = gpib::parseTraceLine(text))
        check(gpib::traceLine(*traced) == text, "a line read is the line written");
    std::istringstream in(text);
    const sim::Recording recording = sim::readRecording(in);
    check(!recording.error.empty() || !recording.calls.empty(), "a recording to replay has calls");
    // The refusal shows the line as it is, quoted, on one line of printable text.
    for (const char c : recording.error) check(c >= 0x20 && c <= 0x7E, "the refusal is printable");
    return 0;
}
