// Reads arbitrary bytes as a recorded trace, as zaq415xdp926-sim --replay reads its file: each
// line that the one parser takes as a call's line must be exactly what the writer writes for it,
// and a recording refused says why in one printable line. The same bytes, taken as a call's
// fields, make a call whose written line the parser must read back as it was.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "gpib/trace_line.h"
#include "sim/replay.h"

namespace {

gpib::TracedCall callMadeOf(FuzzedDataProvider& input) {
    gpib::TracedCall traced;
    traced.sequence = input.ConsumeIntegral<long>();
    traced.startMicroseconds = input.ConsumeIntegral<long long>();
    traced.durationMicroseconds = input.ConsumeIntegral<long long>();
    traced.thread = input.ConsumeIntegral<int>();
    gpib::CallRecord& record = traced.record;
    const gpib::CallRow& row =
        gpib::kCalls[input.ConsumeIntegralInRange<std::size_t>(0, gpib::kCallCount - 1)];
    record.call = row.call;
    for (std::size_t i = 0; i < row.integers; ++i)
        record.arguments.push_back(input.ConsumeIntegral<long>());
    record.returned = input.ConsumeIntegral<int>();
    record.status = {input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>(),
                     input.ConsumeIntegral<long>()};
    if (row.bytes != gpib::Bytes::none) record.bytes = input.ConsumeRemainingBytesAsString();
    return traced;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto traced = gpib::parseTraceLine(text))
        check(gpib::traceLine(*traced) == text, "a line read is the line written");
    std::istringstream in(text);
    const sim::Recording recording = sim::readRecording(in);
    check(!recording.error.empty() || !recording.calls.empty(), "a recording to replay has calls");
    // The refusal shows the line as it is, quoted, on one line of printable text.
    for (const char c : recording.error) check(c >= 0x20 && c <= 0x7E, "the refusal is printable");

    FuzzedDataProvider input(data, size);
    const gpib::TracedCall made = callMadeOf(input);
    check(gpib::parseTraceLine(gpib::traceLine(made)) == made, "a line written is read back");
    return 0;
}
