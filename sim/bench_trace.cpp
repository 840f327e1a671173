#include "sim/bench_trace.h"

#include <iostream>

namespace sim {

std::unique_ptr<gpib::TraceWriter> openBenchTrace(const BenchOptions& options, std::string program,
                                                  std::string& error) {
    if (!options.trace) return nullptr;
    const auto driverName = [] { return std::string("the simulated bench"); };
    if (options.traceFile.empty())
        return std::make_unique<gpib::TraceWriter>(std::cerr, std::move(program), driverName);
    return gpib::TraceWriter::toFile(options.traceFile, std::move(program), driverName, error);
}

}  // namespace sim
