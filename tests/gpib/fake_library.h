#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gpib/shared_library.h"

// Reads the call log of one of the fake driver libraries. Opening the same path again gives the
// process's one copy of the library, the one a LibraryDriver loaded; the log starts empty.
class FakeLibrary {
public:
    explicit FakeLibrary(const std::string& path) : library_(path) {
        log_ = reinterpret_cast<const char* (*)()>(library_.symbol("fakeCallLog"));
        clear_ = reinterpret_cast<void (*)()>(library_.symbol("fakeClearCallLog"));
        EXPECT_TRUE(log_ != nullptr && clear_ != nullptr) << path << ": " << library_.error();
        if (clear_ != nullptr) clear_();
    }

    // The calls made of the library, the status reads after each of them included.
    std::vector<std::string> calls() const {
        std::vector<std::string> lines;
        if (log_ == nullptr) return lines;
        std::istringstream text(log_());
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

    // The same without the status reads.
    std::vector<std::string> busCalls() const {
        std::vector<std::string> lines;
        for (std::string& line : calls())
            if (line.rfind("Thread", 0) != 0) lines.push_back(std::move(line));
        return lines;
    }

private:
    gpib::SharedLibrary library_;
    const char* (*log_)() = nullptr;
    void (*clear_)() = nullptr;
};
