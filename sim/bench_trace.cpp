#include "sim/bench_trace.h"

#include <iostream>

namespace sim {

std::unique_ptr<gpib::TraceWriter> openBenchTrace(const std::string& file, std::string program,
                                                  std::string& error) {
    const auto driverName = [] { return std::string("the simulated bench"); };
    if (file.empty())
        return std::make_unique<gpib::TraceWriter>(std::cerr, std::move(program), driverName);
    return gpib::TraceWriter::toFile(file, std::move(program), driverName, error);
}

}  // namespace sim
