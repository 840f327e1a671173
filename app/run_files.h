#pragma once

#include <vector>

#include "options/option_reader.h"
#include "window/save_file.h"

// The files the run opened to write (its trace and its log), as the window keeps them from saves.
inline RunFiles runFiles(const std::vector<options::NamedFile>& written) {
    RunFiles files;
    for (const options::NamedFile& file : written) files.emplace_back(file.path);
    return files;
}
