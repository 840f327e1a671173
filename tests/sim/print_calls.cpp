// Prints the name of every call of the call table, one a line, for the test that holds the bench
// library's exports against the table.
#include <cstdio>
#include <string>

#include "gpib/calls.h"

int main() {
    for (const gpib::CallRow& row : gpib::kCalls)
        std::printf("%s\n", std::string(row.name).c_str());
    return 0;
}
