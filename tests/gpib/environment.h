#pragma once

#include <cstdlib>

// Removes a variable from the environment that the C runtime's getenv reads.
inline void unsetEnvironmentVariable(const char* name) {
#ifdef _WIN32
    _putenv_s(name, "");
#else
    unsetenv(name);
#endif
}
