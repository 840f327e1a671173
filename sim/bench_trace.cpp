/*
 * Opens the bench's trace on standard error when the file name is empty, otherwise on the named
 * file; just the latter is given `error` to fill.
 */
#include "sim/bench_trace.h"

namespace sim {

std::unique_ptr<gpib::TraceWriter> openBenchTrace(const std::string& file, std::string program,
                                                  std::string& error) {
    const auto driverName = [] { return std::string("the simulated bench"); };
    if (file.empty()) return gpib::TraceWriter::toStandardError(std::move(program), driverName);
    return gpib::TraceWriter::toFile(file, std::move(program), driverName, error);
}

}  // namespace sim
