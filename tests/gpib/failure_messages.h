#pragma once

#include <string>
#include <vector>

#include "gpib/library_driver.h"

// Keeps every message a LibraryDriver hands to its failure handler.
struct FailureMessages {
    std::vector<std::string> received;

    gpib::LibraryDriver::FailureHandler handler() {
        return [this](const std::string& message) { received.push_back(message); };
    }
};
