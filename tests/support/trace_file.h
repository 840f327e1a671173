#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "gpib/trace_writer.h"

namespace test_support {

// A trace written to a new file of its own in the test's temporary folder, and its text read back.
// The file's name is the given one with a random number, so that the tests that run at the same
// time, in this build's processes or another build's, never share a file; it is removed after.
struct TraceFile {
    explicit TraceFile(
        const std::string& name, const std::string& program = "p 1",
        gpib::TraceWriter::DriverName driverName = [] { return std::string("d"); })
        : path(testing::TempDir() + name + "-" + std::to_string(std::random_device{}()) +
               ".trace") {
        std::string error;
        writer = gpib::TraceWriter::toFile(path, program, std::move(driverName), error);
        EXPECT_TRUE(writer) << error;
    }
    ~TraceFile() {
        writer.reset();
        std::remove(path.c_str());
    }
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    std::string text() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::string path;
    std::unique_ptr<gpib::TraceWriter> writer;
};

}  // namespace test_support
