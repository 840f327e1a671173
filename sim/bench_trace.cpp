#include "sim/bench_trace.h"

namespace sim {

std::unique_ptr<gpib::TraceWriter> openBenchTrace(const BenchOptions& options, std::string program,
                                                  std::string& error) {
    if (!options.trace) return nullptr;
    const auto driverName = [] { return std::string("the simulated bench"); };
    if (options.traceFile.empty())
        return gpib::TraceWriter::toStandardError(std::move(program), driverName);
    return gpib::TraceWriter::toFile(options.traceFile, std::move(program), driverName, error);
}

}  // namespace sim
