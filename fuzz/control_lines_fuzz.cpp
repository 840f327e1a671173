// Control lines of any bytes, one per line of the input, taken by a bench between queries of its
// modules: each is answered "ok" or with one line of printable text, a refused line changes
// nothing the operator sees, and the modules go on answering their input-port query with a byte.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "sim/bench.h"
#include "sim/control_line.h"
#include "tests/support/bench_calls.h"

namespace {

bool printableLine(std::string_view text) {
    for (const char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    return !text.empty();
}

void checkInputPort(sim::Bench& bench, int ud) {
    test_support::writeText(bench, ud, ":INPUT? BYTE0");
    const std::string reply = test_support::readText(bench, ud);
    if (bench.ibsta() & gpib::sta::ERR) return;  // off the bus, or a fault struck
    check(reply.size() >= 5 && reply.substr(0, 2) == "IN", "an input-port reply");
    const int value = std::stoi(reply.substr(2));
    check(value >= 0 && value <= 0xFF, "the input port reads a byte");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sim::Bench bench({});
    const int zaq = test_support::openDevice(bench, 1);
    const int xdp = test_support::openDevice(bench, 2);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t at = 0; at < input.size();) {
        const std::size_t end = std::min(input.find('\n', at), input.size());
        const std::vector<sim::Bench::ModuleState> before = bench.moduleStates();
        const std::string answer = sim::applyControlLine(bench, input.substr(at, end - at));
        check(answer == sim::kControlTaken || printableLine(answer), "one line of plain text");
        if (answer != sim::kControlTaken)
            check(bench.moduleStates() == before, "a refused line changes nothing");
        checkInputPort(bench, zaq);
        checkInputPort(bench, xdp);
        at = end + 1;
    }
    return 0;
}
