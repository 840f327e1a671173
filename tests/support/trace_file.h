#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "gpib/trace_writer.h"

namespace test_support {

// A trace written to a new file of its own in the test's temporary folder, and its text read back.
struct TraceFile {
    explicit TraceFile(
        const std::string& name, const std::string& program = "p 1",
        gpib::TraceWriter::DriverName driverName = [] { return std::string("d"); })
        : path(testing::TempDir() + name + ".trace") {
        std::remove(path.c_str());
        std::string error;
        writer = gpib::TraceWriter::toFile(path, program, std::move(driverName), error);
        EXPECT_TRUE(writer) << error;
    }

    std::string text() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::string path;
    std::unique_ptr<gpib::TraceWriter> writer;
};

}  // namespace test_support
