#pragma once

#include <string>
#include <vector>

#include "sim/bench_options.h"

namespace test_support {

// The bench's options from its command-line words. Words the bench refuses throw
// std::invalid_argument with the bench's message, which fails the test that gave them.
sim::BenchOptions benchOptions(const std::vector<std::string>& words);

}  // namespace test_support
