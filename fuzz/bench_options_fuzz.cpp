// Reads arbitrary words as the simulated bench's options, split at NUL and newline, and the whole
// input as the option text the bench's library takes from its environment. Options that are
// accepted must describe a bench that can be built.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/option_words.h"
#include "gpib/status_bits.h"
#include "options/option_reader.h"
#include "sim/bench.h"
#include "sim/bench_options.h"

namespace {

using gpib::kHighestAddress;

bool isBusAddress(int address) {
    return address >= 0 && address <= kHighestAddress;
}

// A refusal shows the bad word quoted, so it is one line of printable text whatever the words hold.
void checkOptions(const std::vector<std::string>& words) {
    const sim::BenchSetup parsed = sim::parseBenchOptions(words);
    if (!parsed.error.empty()) {
        check(std::all_of(parsed.error.begin(), parsed.error.end(),
                          [](char c) { return c >= 0x20 && c <= 0x7E; }),
              "a refusal is one line of printable text");
        return;
    }
    const sim::BenchOptions& options = parsed.options;
    check(!options.zaqAddress || isBusAddress(*options.zaqAddress), "the ZAQ-415 sits on the bus");
    check(!options.xdpAddress || isBusAddress(*options.xdpAddress), "the XDP-926 sits on the bus");
    check(!options.zaqAddress || options.zaqAddress != options.xdpAddress,
          "one instrument per address");
    for (const auto& [address, reply] : options.replies)
        check(isBusAddress(address), "replies sit on the bus");
    for (const sim::Fault& fault : options.faults)
        check(fault.nth >= 0, "a fault counts calls from 1");

    sim::Bench bench(options);  // throws, and so stops the run, if accepted options cannot be built
    check((bench.zaq() != nullptr) == options.zaqAddress.has_value(),
          "the ZAQ-415 is there when placed");
    check((bench.xdp() != nullptr) == options.xdpAddress.has_value(),
          "the XDP-926 is there when placed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkOptions(splitWords(text));
    // Quotes in an option text keep line breaks inside a word.
    if (const std::optional<std::vector<std::string>> words = options::splitOptionText(text))
        checkOptions(*words);
    return 0;
}
