// On Windows the bench's control lines come through a named pipe of the user's alone: a client
// that writes a line gets its answer, and the bench has changed; a pipe of that name already made,
// and a name that is no pipe's, are refused.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "sim/bench.h"
#include "sim/control_socket.h"
#include "tests/support/bench_calls.h"

namespace {

std::string pipeName(const char* what) {
    return std::string(R"(\\.\pipe\gpib-sim-)") + what + "-" +
           std::to_string(GetCurrentProcessId());
}

// Writes the line to the pipe and reads the answer's line.
std::string talk(const std::string& name, const std::string& line) {
    const std::wstring wide(name.begin(), name.end());
    HANDLE pipe = INVALID_HANDLE_VALUE;
    for (int tries = 0; tries < 50 && pipe == INVALID_HANDLE_VALUE; ++tries) {
        pipe = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                           nullptr);
        if (pipe == INVALID_HANDLE_VALUE) WaitNamedPipeW(wide.c_str(), 100);
    }
    if (pipe == INVALID_HANDLE_VALUE) return "(no pipe)";
    const std::string sent = line + "\n";
    DWORD count = 0;
    WriteFile(pipe, sent.data(), static_cast<DWORD>(sent.size()), &count, nullptr);
    std::string answer;
    char byte = 0;
    while (ReadFile(pipe, &byte, 1, &count, nullptr) && count == 1 && byte != '\n') answer += byte;
    CloseHandle(pipe);
    return answer;
}

TEST(ControlPipe, ALineChangesTheBenchAndIsAnswered) {
    sim::Bench bench(sim::BenchOptions{});
    std::string error;
    const std::string name = pipeName("lines");
    const auto control = sim::ControlSocket::open(name, bench, error);
    ASSERT_TRUE(control) << error;
    EXPECT_EQ(talk(name, "input 2 90"), "ok");
    const int xdp = test_support::openDevice(bench, 2);
    test_support::writeText(bench, xdp, ":INPUT? BYTE0");
    EXPECT_EQ(test_support::readText(bench, xdp), "IN90\r\n");
    EXPECT_EQ(talk(name, "inptu 2 90"), "unknown control word: \"inptu\"");
}

TEST(ControlPipe, ANameTakenOrNoPipesIsRefused) {
    sim::Bench bench(sim::BenchOptions{});
    std::string error;
    const std::string name = pipeName("taken");
    const auto first = sim::ControlSocket::open(name, bench, error);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(sim::ControlSocket::open(name, bench, error));
    EXPECT_NE(error.find("already exists"), std::string::npos) << error;
    EXPECT_FALSE(sim::ControlSocket::open(R"(C:\bench.control)", bench, error));
    EXPECT_NE(error.find("pipe"), std::string::npos) << error;
}

}  // namespace
