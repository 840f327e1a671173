#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "options/option_reader.h"

// Checked once the program has opened its files: the refusal of two of `files` that are one file,
// or of one that is the file standard output or standard error leads to, which two writers would
// spoil (`--query ... --trace F > F`); empty when each is a file of its own. The standard streams
// may lead to one file together (`> F 2>&1`).
std::string refuseSharedFiles(const std::vector<options::NamedFile>& files);

// The files the run writes (those its options name and its standard streams), as the window keeps
// them from saves.
std::vector<std::filesystem::path> runFiles(const std::vector<options::NamedFile>& written);
