// Prints each option that a program's --help lists, one a line: the program (real, sim or
// library), the option's name and what it takes, as --help shows them. check-option-docs.sh
// holds the README's option tables and the manual pages against these lines.
#include <cstdio>

#include "options/option_table.h"

int main() {
    using options::Program;
    const struct {
        Program program;
        const char* key;
    } programs[] = {{Program::realPanel, "real"},
                    {Program::simPanel, "sim"},
                    {Program::benchLibrary, "library"}};
    for (const auto& [program, key] : programs) {
        for (const options::OptionRow& row : options::optionTable()) {
            if (!row.takenBy(program)) continue;
            std::printf("%s %.*s%s%.*s\n", key, static_cast<int>(row.name.size()), row.name.data(),
                        row.valueName.empty() ? "" : " ", static_cast<int>(row.valueName.size()),
                        row.valueName.data());
        }
    }
    return 0;
}
