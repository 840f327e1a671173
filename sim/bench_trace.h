#pragma once

#include <memory>
#include <string>

#include "gpib/trace_writer.h"

namespace sim {

// The trace a host of the bench writes with --trace: appended to the file, or on standard error
// when `file` is empty; its first line names `program` (its name and version) and the simulated
// bench. nullptr with `error` set when the file cannot be opened.
std::unique_ptr<gpib::TraceWriter> openBenchTrace(const std::string& file, std::string program,
                                                  std::string& error);

}  // namespace sim
