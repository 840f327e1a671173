// Runs a program with NAME=VALUE entries added to the environment as they are, a name given twice
// making two copies of the variable, which no shell or env(1) can make.
// Usage: exec_with_environment NAME=VALUE... -- PROGRAM [ARGUMENT]...
// Every variable named is first removed, in all its copies.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

bool isNamedIn(std::string_view entry, char** first, char** last) {
    for (char** added = first; added != last; ++added) {
        const std::string_view name(*added, std::strcspn(*added, "="));
        if (entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=')
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    char** const first = argv + 1;
    char** separator = first;
    while (separator < argv + argc && std::string_view(*separator) != "--") ++separator;
    if (separator + 1 >= argv + argc) {
        std::fputs("usage: exec_with_environment NAME=VALUE... -- PROGRAM [ARGUMENT]...\n", stderr);
        return 2;
    }
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!isNamedIn(*entry, first, separator)) environment.push_back(*entry);
    environment.insert(environment.end(), first, separator);
    environment.push_back(nullptr);
    execve(separator[1], separator + 1, environment.data());
    std::perror(separator[1]);
    return 127;
}
