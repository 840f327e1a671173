#pragma once

#include <cstdlib>

// Sets a variable in the environment that the C runtime's getenv reads.
inline void setEnvironmentVariable(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value);
#else
    setenv(name, value, 1);
#endif
}

// Removes a variable from the environment that the C runtime's getenv reads.
inline void unsetEnvironmentVariable(const char* name) {
#ifdef _WIN32
    _putenv_s(name, "");
#else
    unsetenv(name);
#endif
}
