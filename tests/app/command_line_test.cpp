// Both programs' command lines, run as processes of their own: what each answers, what each
// refuses, and that a refusal is one line whatever the refused word holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "text/line_wrap.h"

namespace {

using test_support::isOnePrintableLine;
using test_support::ProgramRun;
using test_support::runProgram;

// A program that got as far as opening a window would find no window system under this name and
// abort, so a refusal ending with status 2 shows the program stopped before any window.
// The search variables are set only where a case sets them.
ProgramRun run(const char* program, std::vector<std::string> words,
               const std::map<std::string, std::optional<std::string>>& search = {}) {
    words.insert(words.begin(), program);
    std::map<std::string, std::optional<std::string>> environment = {
        {"QT_QPA_PLATFORM", "no-window-system"},
        {"LD_LIBRARY_PATH", std::nullopt},
        {"QT_PLUGIN_PATH", std::nullopt},
        {"QT_QPA_PLATFORM_PLUGIN_PATH", std::nullopt}};
    for (const auto& [name, value] : search) environment[name] = value;
    return runProgram(words, environment);
}

struct Refusal {
    const char* program;
    std::vector<std::string> words;
    std::string named;  // how the refusal shows the bad word
};

TEST(CommandLine, ARefusalNamesTheBadWordOnOneLineAndNoWindowOpens) {
    const std::vector<Refusal> cases = {
        // Qt's own options reach the real panel as any other word.
        {REAL_PANEL, {"-reverse"}, R"("-reverse")"},
        {REAL_PANEL, {"--bogus"}, R"("--bogus")"},
        {REAL_PANEL, {"-platform", "x"}, R"("-platform")"},
        {REAL_PANEL, {"-stylesheet", "/etc/passwd"}, R"("-stylesheet")"},
        {REAL_PANEL, {"--help", "--version"}, "--help stands alone, not with --version"},
        {REAL_PANEL, {"--version", "x"}, R"("x")"},
        {REAL_PANEL, {"--bo\ngus"}, R"("--bo\ngus")"},
        {REAL_PANEL, {"\r-reverse"}, R"("\r-reverse")"},
        {REAL_PANEL, {"\x1B[2J"}, R"("\x1B[2J")"},
        {REAL_PANEL, {"--trace"}, "missing value for --trace"},
        {REAL_PANEL, {"--trace", "--log", "l"}, "missing value for --trace"},
        {REAL_PANEL, {"--log="}, "empty file name for --log"},
        {REAL_PANEL, {"--log", "a", "--log", "b"}, "--log given twice"},
        {REAL_PANEL, {"--check", "--check"}, "--check given twice"},
        {REAL_PANEL, {"--check", "--log", "l"}, "--log has nothing to keep with --check"},
        {REAL_PANEL, {"--check", "--help"}, "--help stands alone, not with --check"},
        {REAL_PANEL, {"--check=1"}, R"(unexpected value for --check: "1")"},
        {REAL_PANEL, {"--zaq", "5"}, "--zaq is not an option of zaq415xdp926"},
        {REAL_PANEL, {"--trace", "t", "--log", "./t"}, R"(--trace and --log name one file: "./t")"},
        {REAL_PANEL, {"--query", "2"}, "missing text for --query"},
        {REAL_PANEL, {"--check", "--clear", "1"}, "--clear does not combine with --check"},
        {REAL_PANEL, {"--trace", "/no/such/folder/t"}, R"(cannot open "/no/such/folder/t")"},
        {REAL_PANEL, {"--log", "/no/such/folder/l"}, R"(cannot open "/no/such/folder/l")"},
        {REAL_PANEL, {"--check", "--trace", "/no/such/folder/t"}, R"("/no/such/folder/t")"},
        {SIM_PANEL, {"--trace", "/no/such/folder/t"}, R"(cannot open "/no/such/folder/t")"},
        {SIM_PANEL, {"--log", "/no/such/folder/l"}, R"(cannot open "/no/such/folder/l")"},
        {SIM_PANEL, {"--replay", "/no/such/folder/t"}, R"(cannot replay "/no/such/folder/t")"},
        {SIM_PANEL, {"--replay", "t", "--fault", "ibrd=EABO"}, "--replay takes no other"},
        {SIM_PANEL, {"--bogus"}, R"("--bogus")"},
        {SIM_PANEL, {"--trace", "a", "--trace", "b"}, "--trace given twice"},
        {SIM_PANEL, {"--replay", "a", "--replay", "b"}, "--replay given twice"},
        {SIM_PANEL, {"--zaq", "3", "--zaq", "4"}, "--zaq given twice"},
        {SIM_PANEL, {"--replay", "r", "--log", "r"}, R"(--replay and --log name one file: "r")"},
        {SIM_PANEL,
         {"--trace", "r", "--replay", "r"},
         R"(--trace and --replay name one file: "r")"},
        {SIM_PANEL, {"--srq", "1", "--srq", "1#3"}, "--srq given twice for address 1"},
        {SIM_PANEL,
         {"--serial-poll", "5", "--clear", "5"},
         "one tool at a time: --serial-poll and --clear"},
        {SIM_PANEL, {"--query", "31", "x"}, R"(bad address in --query: "31")"},
        {SIM_PANEL, {"--zaq", "31"}, R"("31")"},
        {SIM_PANEL, {"--xdp", "-1"}, R"("-1")"},
        {SIM_PANEL, {"--reply", "1=\\q"}, R"("\\q")"},
        {SIM_PANEL, {"--fault", "ibfoo=EDVR"}, R"("ibfoo")"},
        {SIM_PANEL, {"--fault", "ibrd=EFOO"}, R"("EFOO")"},
        {SIM_PANEL, {"--zaq", "4", "--xdp", "4"}, "address 4"},
        {SIM_PANEL, {"-platform", "x"}, R"("-platform")"},
        {SIM_PANEL, {"--bo\ngus"}, R"("--bo\ngus")"},
        {SIM_PANEL, {"--zaq", "1\r"}, R"("1\r")"},
        {SIM_PANEL, {"--reply", "2=\x1B]0;x\x07\\q"}, R"("\x1B]0;x\x07\\q")"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.words.front());
        const ProgramRun refused = run(c.program, c.words);
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.out, "");
        EXPECT_TRUE(isOnePrintableLine(refused.err)) << refused.err;
        EXPECT_NE(refused.err.find(c.named), std::string::npos) << refused.err;
    }
}

// One fault, one refusal: each program says it in the same words after its name, then names the
// program whose --help lists its options; the bench's library also says what its host is left
// with. Nothing is opened before the words are read.
TEST(CommandLine, EveryProgramRefusesOneFaultInTheSameWords) {
    const struct {
        std::vector<std::string> words;
        std::string refusal;
        bool library;  // the bench's library takes the words too
    } cases[] = {
        {{"--bogus"}, R"(unknown option: "--bogus")", true},
        {{"--trace", "a", "--trace", "b"}, "--trace given twice", true},
        {{"--trace="}, "empty file name for --trace", true},
        {{"--log", "a", "--log", "b"}, "--log given twice", false},
        {{"--trace", "t", "--log", "./t"}, R"(--trace and --log name one file: "./t")", false},
        {{"--help", "--log", "l"}, "--help stands alone, not with --log", false},
    };
    for (const auto& c : cases) {
        std::string text;
        for (const std::string& word : c.words) text += (text.empty() ? "" : " ") + word;
        SCOPED_TRACE(text);
        const ProgramRun real = run(REAL_PANEL, c.words);
        EXPECT_EQ(real.status, 2);
        EXPECT_EQ(real.err,
                  "zaq415xdp926: " + c.refusal + " (zaq415xdp926 --help lists the options)\n");
        const ProgramRun sim = run(SIM_PANEL, c.words);
        EXPECT_EQ(sim.status, 2);
        EXPECT_EQ(sim.err, "zaq415xdp926-sim: " + c.refusal +
                               " (zaq415xdp926-sim --help lists the options)\n");
        if (!c.library) continue;
        const ProgramRun host =
            runProgram({BENCH_HOST, GPIB_SIM_PATH}, {{"GPIB_SIM_OPTIONS", text}});
        EXPECT_EQ(host.status, 0);
        EXPECT_EQ(host.err, "libgpib-sim.so: " + c.refusal +
                                " (zaq415xdp926-sim --help lists the options); GPIB_SIM_OPTIONS is "
                                "refused: every GPIB call fails as with no board (ENEB)\n");
    }
}

// The other side of the refusals' check: with nothing to refuse, each program goes on to open its
// window, and so fails here in its own way.
TEST(CommandLine, WithoutWordsEachProgramGoesOnToItsWindow) {
    for (const char* program : {REAL_PANEL, SIM_PANEL}) {
        SCOPED_TRACE(program);
        const ProgramRun started = run(program, {});
        EXPECT_NE(started.status, 0);
        EXPECT_NE(started.status, 2);
        EXPECT_NE(started.err.find("no-window-system"), std::string::npos) << started.err;
    }
}

TEST(CommandLine, EachProgramPrintsItsNameAndVersion) {
    const struct {
        const char* program;
        std::string line;
    } cases[] = {
        {REAL_PANEL, "zaq415xdp926 " PROJECT_VERSION "\n"},
        {SIM_PANEL, "zaq415xdp926-sim " PROJECT_VERSION "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const ProgramRun version = run(c.program, {"--version"});
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, c.line);
        EXPECT_EQ(version.err, "");
    }
}

// The entries are named, escaped, in one line for each variable; the program started again
// answers as usual. Where the searches then look is tried with planted code in
// driver_search_test.sh and qt_plugin_search_test.sh.
TEST(CommandLine, BothProgramsStartAgainWithOnlyTrustedSearchEntries) {
    const struct {
        const char* variable;
        std::string value;
        std::string named;  // the dropped entries as the line shows them; empty: nothing dropped
    } cases[] = {
        {"LD_LIBRARY_PATH", ":", R"("", "")"},
        {"LD_LIBRARY_PATH", "/opt/x:", R"("")"},
        {"LD_LIBRARY_PATH", "lib;/opt/x", R"("lib")"},
        {"LD_LIBRARY_PATH", "/opt/x:./x:/$ORIGIN/../lib", R"("./x", "/$ORIGIN/../lib")"},
        {"LD_LIBRARY_PATH", "a\nb:/opt/y", R"("a\nb")"},
        {"LD_LIBRARY_PATH", "\x1B[2J:/opt/x", R"("\x1B[2J")"},
        {"LD_LIBRARY_PATH", "/proc/self/cwd:/opt/x", R"("/proc/self/cwd")"},
        {"LD_LIBRARY_PATH", "/opt/x:/opt/y", ""},
        {"LD_LIBRARY_PATH", "", ""},
        {"QT_PLUGIN_PATH", "plugins:/opt/x", R"("plugins")"},
        {"QT_PLUGIN_PATH", "/proc/thread-self/cwd", R"("/proc/thread-self/cwd")"},
        {"QT_PLUGIN_PATH", "/opt/x", ""},
        {"QT_QPA_PLATFORM_PLUGIN_PATH", ".", R"(".")"},
        {"QT_QPA_PLATFORM_PLUGIN_PATH", "/opt/x", ""},
    };
    for (const char* program : {REAL_PANEL, SIM_PANEL}) {
        const std::string name = std::filesystem::path(program).filename().string();
        for (const auto& c : cases) {
            SCOPED_TRACE(name + " " + c.variable + "=" + c.value);
            const ProgramRun version = run(program, {"--version"}, {{c.variable, c.value}});
            EXPECT_EQ(version.status, 0);
            EXPECT_EQ(version.out, name + " " PROJECT_VERSION "\n");
            if (c.named.empty()) {
                EXPECT_EQ(version.err, "");
                continue;
            }
            EXPECT_TRUE(isOnePrintableLine(version.err)) << version.err;
            EXPECT_TRUE(version.err.starts_with(name + ": " + c.variable + " entries " + c.named +
                                                " are empty, relative, hold a '$', or name"))
                << version.err;
            EXPECT_NE(version.err.find("starting again without them"), std::string::npos)
                << version.err;
        }
    }
}

// A second copy of a variable, which only execve makes, is folded into one even when every entry
// is kept: the system's loader would read the last copy, Qt the first.
TEST(CommandLine, BothProgramsStartAgainWithEachSearchVariableSetOnce) {
    for (const char* program : {REAL_PANEL, SIM_PANEL}) {
        const std::string name = std::filesystem::path(program).filename().string();
        SCOPED_TRACE(name);
        const ProgramRun version = runProgram(
            {EXEC_WITH_ENVIRONMENT, "QT_QPA_PLATFORM=no-window-system", "LD_LIBRARY_PATH=/opt/x",
             "LD_LIBRARY_PATH=/opt/y", "--", program, "--version"});
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, name + " " PROJECT_VERSION "\n");
        EXPECT_EQ(version.err,
                  name + ": LD_LIBRARY_PATH is set 2 times; starting again with it set once\n");
    }
}

TEST(CommandLine, HelpSaysWhatEachProgramIsAndWhatItTakes) {
    const struct {
        const char* program;
        std::vector<std::string> mentions;
    } cases[] = {
        {REAL_PANEL,
         {"--trace", "--log", "--check", "--help", "--version", "libgpib.so.0", "libni4882.so",
          "libgpibapi.so", "LD_LIBRARY_PATH", "zaq415xdp926-sim"}},
        {SIM_PANEL,
         {"--zaq", "--xdp", "--reply", "--fault", "--real-time", "--trace", "--replay", "--log",
          "--help", "--version", "GPIB_SIM_OPTIONS"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const ProgramRun help = run(c.program, {"--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        for (const std::string& mention : c.mentions)
            EXPECT_NE(help.out.find(mention), std::string::npos) << mention;
    }
}

// The lines of a text, and the runs of Latin characters (printable ASCII between blanks and
// Japanese characters) in it, in order.
std::vector<std::string> linesOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> latinRuns(const std::string& text) {
    std::vector<std::string> runs;
    std::string run;
    for (const char c : text) {
        if (c > ' ' && c < 0x7F) {
            run += c;
            continue;
        }
        if (!run.empty()) runs.push_back(run);
        run.clear();
    }
    if (!run.empty()) runs.push_back(run);
    return runs;
}

// --help in either language, wrapped to COLUMNS and, where it is not set, to 80 columns for a
// pipe: no line wider, no Latin run split (the runs are those of the text unwrapped), and no
// line left with one Japanese character alone.
TEST(CommandLine, HelpWrapsToTheColumnsWithoutSplittingAWord) {
    const std::string alone[] = {"", "。", "、"};
    for (const char* program : {REAL_PANEL, SIM_PANEL}) {
        for (const char* language : {"C.UTF-8", "ja_JP.UTF-8"}) {
            const auto help = [&](std::optional<std::string> columns) {
                return runProgram({program, "--help"}, {{"LANG", language}, {"COLUMNS", columns}})
                    .out;
            };
            const std::string unwrapped = help("10000");
            for (const std::optional<std::string>& columns :
                 {std::optional<std::string>("60"), std::optional<std::string>("100"),
                  std::optional<std::string>()}) {
                const std::size_t width = columns ? std::stoul(*columns) : 80;
                SCOPED_TRACE(std::string(program) + " in " + language + ", COLUMNS " +
                             columns.value_or("unset"));
                const std::string wrapped = help(columns);
                EXPECT_EQ(latinRuns(wrapped), latinRuns(unwrapped)) << wrapped;
                bool reachesTheWidth = false;
                for (const std::string& line : linesOf(wrapped)) {
                    EXPECT_LE(text::displayWidth(line), width) << line;
                    reachesTheWidth = reachesTheWidth || text::displayWidth(line) > width - 10;
                    const std::string words =
                        line.substr(std::min(line.find_first_not_of(' '), line.size()));
                    for (const std::string& mark : alone)
                        EXPECT_FALSE(words.size() == 3 + mark.size() && words.ends_with(mark) &&
                                     text::displayWidth(words.substr(0, 3)) == 2)
                            << line;
                }
                EXPECT_TRUE(reachesTheWidth) << wrapped;
                EXPECT_GT(linesOf(wrapped).size(), linesOf(unwrapped).size());
            }
        }
    }
}

}  // namespace
