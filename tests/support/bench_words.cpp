/*
 * Runs the bench's own parser on the words and turns its error text, when not empty, into an
 * exception.
 */
#include "tests/support/bench_words.h"

#include <stdexcept>

namespace test_support {

sim::BenchOptions benchOptions(const std::vector<std::string>& words) {
    sim::BenchSetup parsed = sim::parseBenchOptions(words);
    if (!parsed.error.empty()) throw std::invalid_argument(parsed.error);
    return parsed.options;
}

}  // namespace test_support
