#pragma once

#include <memory>
#include <string>

#include "gpib/trace_writer.h"
#include "sim/bench_options.h"

namespace sim {

// The trace that options ask of the bench's host: nullptr without --trace; with it, one on
// standard error, or appended to the file named, whose first line names `program` (its name and
// version) and the simulated bench. nullptr with `error` set when the file cannot be opened.
std::unique_ptr<gpib::TraceWriter> openBenchTrace(const BenchOptions& options, std::string program,
                                                  std::string& error);

}  // namespace sim
