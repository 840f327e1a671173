// The --help lines made from the option table: each option a program takes, once, with its
// example; nothing of another program, and nothing this build does not carry out yet (the tools).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "gpib/calls.h"
#include "gpib/driver_names.h"
#include "options/option_help.h"

namespace {

using options::Program;

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

TEST(OptionHelp, ListsEachOptionOfTheProgramOnceWithAnExample) {
    const struct {
        Program program;
        std::vector<std::string> listed;     // as the line begins: name and value
        std::vector<std::string> notListed;  // another program's, or not in this build
    } cases[] = {
        {Program::realPanel,
         {"--trace FILE ", "--log FILE ", "--check ", "--query ADDR TEXT ", "--send ADDR TEXT ",
          "--serial-poll ADDR ", "--clear ADDR ", "--wait-srq ADDR ", "--help ", "--version "},
         {"--zaq", "--replay", "--srq", "--trace [FILE]"}},
        {Program::simPanel,
         {"--zaq ADDR|none ", "--xdp ADDR|none ", "--reply ADDR=TEXT ", "--fault CALL[#N]=CODE ",
          "--srq ADDR[#N] ", "--real-time ", "--trace [FILE] ", "--replay FILE ", "--log FILE ",
          "--query ADDR TEXT ", "--send ADDR TEXT ", "--serial-poll ADDR ", "--clear ADDR ",
          "--wait-srq ADDR ", "--help ", "--version "},
         {"--check", "--trace FILE"}},
    };
    for (const auto& c : cases) {
        const std::string help = options::optionsHelp(c.program, 100);
        for (const std::string& option : c.listed) {
            SCOPED_TRACE(option);
            EXPECT_EQ(count(help, "\n  " + option) + (help.starts_with("  " + option) ? 1 : 0), 1u)
                << help;
            const std::string name = option.substr(0, option.find(' '));
            EXPECT_NE(help.find("e.g. " + name), std::string::npos) << help;
        }
        for (const std::string& option : c.notListed)
            EXPECT_EQ(help.find("  " + option + " "), std::string::npos) << option << "\n" << help;
    }
}

TEST(OptionHelp, KeepsEveryLineWithinTheWidthAndTheSameWords) {
    const auto words = [](const std::string& text) {
        std::istringstream in(text);
        std::vector<std::string> all;
        for (std::string word; in >> word;) all.push_back(word);
        return all;
    };
    for (const Program program : {Program::realPanel, Program::simPanel}) {
        const std::string unwrapped = options::optionsHelp(program, 10000);
        for (const std::size_t width : {60u, 80u, 100u}) {
            const std::string wrapped = options::optionsHelp(program, width);
            std::istringstream help(wrapped);
            for (std::string line; std::getline(help, line);) EXPECT_LE(line.size(), width) << line;
            EXPECT_EQ(words(wrapped), words(unwrapped)) << width;
        }
    }
}

// The help text of an option both panels take is one text: the same lines in both.
TEST(OptionHelp, GivesAnOptionOfBothPanelsTheSameText) {
    const auto lines = [](Program program) {
        const std::string help = options::optionsHelp(program, 100);
        const std::size_t begin = help.find("  --log FILE");
        return help.substr(begin, help.find("e.g.", begin) - begin);
    };
    const std::string real = lines(Program::realPanel);
    const std::string sim = lines(Program::simPanel);
    EXPECT_NE(real.find("append every text the panel logs"), std::string::npos) << real;
    // The column of the texts may differ; the words may not.
    const auto words = [](const std::string& text) {
        std::istringstream in(text);
        std::vector<std::string> all;
        for (std::string word; in >> word;) all.push_back(word);
        return all;
    };
    EXPECT_EQ(words(real), words(sim));
}

TEST(OptionHelp, NamesEveryCallAndEveryErrorThatFaultTakes) {
    const std::string help = options::optionsHelp(Program::simPanel, 100);
    // The name as a word of its own, followed by a blank or the line's end.
    const auto namesWord = [&help](std::string_view name) {
        const std::string word = " " + std::string(name);
        return help.find(word + " ") != std::string::npos ||
               help.find(word + "\n") != std::string::npos;
    };
    for (const gpib::CallRow& row : gpib::kCalls) EXPECT_TRUE(namesWord(row.name)) << row.name;
    for (const gpib::ErrorCode& error : gpib::kErrorCodes)
        EXPECT_TRUE(namesWord(error.name)) << error.name;
}

}  // namespace
