// What a trace costs: a press's calls traced to a file, each line flushed as the call returns, and
// a recording of them read back for replay. Times are medians over rounds, per call.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "benchmarks/figures.h"
#include "gpib/trace_writer.h"
#include "sim/replay.h"

namespace {

using figures::Clock;

constexpr int kRounds = 21;
// With six records to go round, a round writes 333 whole presses and then the first two calls of
// another, since 333 * 6 = 1998.
constexpr int kCallsPerRound = 2000;

// A status read's calls as the bench records them.
const std::vector<gpib::CallRecord> kPressCalls = {
    {gpib::Call::ibdev, {0, 0, 0, 11, 1, 2061}, "", 16, {0x0100, 0, 0}},
    {gpib::Call::ibeos, {16, 1034}, "", 0x0100, {0x0100, 0, 0}},
    {gpib::Call::ibsic, {0}, "", 0x0130, {0x0130, 0, 0}},
    {gpib::Call::ibwrt, {17, 15}, ":STAT:EXT:COND?", 0x0100, {0x0100, 0, 15}},
    {gpib::Call::ibrd, {17, 100}, "165\r\n", 0x2100, {0x2100, 0, 5}},
    {gpib::Call::ibonl, {17, 0}, "", 0x0100, {0x0100, 0, 0}},
};

}  // namespace

int main() {
    const std::string path = "/tmp/zaq415xdp926-trace-bench.trace";
    std::vector<double> writeSamples;
    std::string error;
    for (int round = 0; round < kRounds; ++round) {
        // Each round starts without the file of the round before; the last round's file stays for
        // the read-back below.
        std::remove(path.c_str());
        auto trace = gpib::TraceWriter::toFile(
            path, "bench 0", [] { return std::string("d"); }, error);
        if (!trace) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        // The clock starts once the trace is open, so a sample holds the writes but not the
        // opening.
        const Clock::time_point start = Clock::now();
        for (int call = 0; call < kCallsPerRound; ++call) {
            // One clock reading serves as both of the call's times; its own cost is part of the
            // sample.
            const Clock::time_point now = Clock::now();
            trace->write(kPressCalls[static_cast<std::size_t>(call) % kPressCalls.size()], now,
                         now);
        }
        writeSamples.push_back(figures::microseconds(start, Clock::now()) / kCallsPerRound);
    }

    std::ifstream in(path, std::ios::binary);
    // The whole file is in memory before any timing, so the read-back figure leaves out the disk.
    const std::string recorded((std::istreambuf_iterator<char>(in)), {});
    std::vector<double> readSamples;
    for (int round = 0; round < kRounds; ++round) {
        // Reading uses the stream up, so each round gets a fresh one, made before its clock
        // starts.
        std::istringstream lines(recorded);
        const Clock::time_point start = Clock::now();
        const sim::Recording recording = sim::readRecording(lines);
        // Shared among the calls found in the recording, not the count written.
        readSamples.push_back(figures::microseconds(start, Clock::now()) /
                              static_cast<double>(recording.calls.size()));
    }
    std::remove(path.c_str());

    figures::printReported("trace_write_flush_us_per_call", figures::median(writeSamples));
    figures::printReported("recording_read_us_per_call", figures::median(readSamples));
    return 0;
}
