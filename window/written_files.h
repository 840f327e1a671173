#pragma once

#include <filesystem>
#include <vector>

// The files this process holds open for writing, whoever opened them (the bench's library its own
// trace too), as paths that reach them; on Linux from /proc/self/fd, none where the system does
// not say.
std::vector<std::filesystem::path> filesOpenForWriting();
