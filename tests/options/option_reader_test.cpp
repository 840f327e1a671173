// The one option reader of both programs and the bench's library: the same fault refused the same
// way by every program that takes the words, the same option or the same file twice, the tools'
// words, and the option text of GPIB_SIM_OPTIONS.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "options/option_reader.h"
#include "options/tool_request.h"

namespace {

using options::Program;
using options::ToolRequest;
using Kind = options::ToolRequest::Kind;

// Runs lists of command-line words through readOptionWords for a chosen program and compares the
// error text, or the values read, with a table. The tool tests go one step further: words that
// read without error are handed to readToolRequest, which checks the address, the escapes and the
// combination of options. splitOptionText, which cuts one text into words, is tested by itself at
// the end. An empty error string means accepted throughout. The OneFileTwice tests also depend on
// the process's working folder, which their fixture changes and puts back.
constexpr Program kAllPrograms[] = {Program::realPanel, Program::simPanel, Program::benchLibrary};

// Keeps only the error of a reading, so one helper serves both outcomes: a message when the words
// are refused, an empty string when they are taken. The file tests below rely on the empty string
// for their accepted rows.
std::string refusal(Program program, const std::vector<std::string>& words) {
    return options::readOptionWords(program, words).error;
}

// The expected texts also fix which fault is reported. In "--log --trace t" the word after --log
// begins with two dashes, so it is not taken as a file name and --log is the one missing a value.
// In "--version x" the option takes no value, so "x" is judged as a word of its own and is an
// unknown option. The word with a real line feed is expected back as a backslash and an n, because
// the expected text is a raw string; the message thus stays on one line.
TEST(OptionReader, RefusesOneFaultAlikeInEveryProgramThatTakesTheWords) {
    const struct {
        std::vector<std::string> words;
        // The programs for which the row holds. Rows with --log, --help, --version or a tool leave
        // benchLibrary out; a row listed for a program must give that program exactly this text.
        std::vector<Program> programs;
        std::string error;
    } cases[] = {
        {{"--bogus"},
         {std::begin(kAllPrograms), std::end(kAllPrograms)},
         R"(unknown option: "--bogus")"},
        {{"--bogus=1"},
         {std::begin(kAllPrograms), std::end(kAllPrograms)},
         R"(unknown option: "--bogus=1")"},
        {{"-platform", "x"},
         {std::begin(kAllPrograms), std::end(kAllPrograms)},
         R"(unknown option: "-platform")"},
        {{"bare"}, {std::begin(kAllPrograms), std::end(kAllPrograms)}, R"(unknown option: "bare")"},
        {{"--bo\ngus"},
         {std::begin(kAllPrograms), std::end(kAllPrograms)},
         R"(unknown option: "--bo\ngus")"},
        {{"--trace="},
         {std::begin(kAllPrograms), std::end(kAllPrograms)},
         "empty file name for --trace"},
        {{"--trace", "a", "--trace", "b"},
         {std::begin(kAllPrograms), std::end(kAllPrograms)},
         "--trace given twice"},
        {{"--log", "a", "--log", "b"},
         {Program::realPanel, Program::simPanel},
         "--log given twice"},
        {{"--log"}, {Program::realPanel, Program::simPanel}, "missing value for --log"},
        {{"--log", "--trace", "t"},
         {Program::realPanel, Program::simPanel},
         "missing value for --log"},
        {{"--log="}, {Program::realPanel, Program::simPanel}, "empty file name for --log"},
        {{"--help=1"},
         {Program::realPanel, Program::simPanel},
         R"(unexpected value for --help: "1")"},
        {{"--help", "--version"},
         {Program::realPanel, Program::simPanel},
         "--help stands alone, not with --version"},
        {{"--log", "l", "--help"},
         {Program::realPanel, Program::simPanel},
         "--help stands alone, not with --log"},
        {{"--help", "--help"}, {Program::realPanel, Program::simPanel}, "--help given twice"},
        {{"--version", "x"}, {Program::realPanel, Program::simPanel}, R"(unknown option: "x")"},
        {{"--query", "1"}, {Program::realPanel, Program::simPanel}, "missing text for --query"},
        {{"--query"}, {Program::realPanel, Program::simPanel}, "missing value for --query"},
        {{"--clear", "--log", "l"},
         {Program::realPanel, Program::simPanel},
         "missing value for --clear"},
        {{"--send", "1", "a", "--send", "2", "b"},
         {Program::realPanel, Program::simPanel},
         "--send given twice"},
    };
    for (const auto& c : cases) {
        for (const Program program : c.programs) {
            // Names the program and the row's first word in a failure, since all rows and programs
            // share the one check below.
            SCOPED_TRACE(std::string(options::programName(program)) + " " + c.words.front());
            EXPECT_EQ(refusal(program, c.words), c.error);
        }
    }
}

// An option known to another program gets its own message instead of "unknown option". The name is
// cut off before the equals sign: "--replay=t" is reported as --replay.
TEST(OptionReader, NamesTheProgramWhenAnotherProgramTakesTheOption) {
    EXPECT_EQ(refusal(Program::realPanel, {"--zaq", "5"}),
              "--zaq is not an option of zaq415xdp926");
    EXPECT_EQ(refusal(Program::realPanel, {"--replay=t"}),
              "--replay is not an option of zaq415xdp926");
    EXPECT_EQ(refusal(Program::simPanel, {"--check"}),
              "--check is not an option of zaq415xdp926-sim");
}

// An optional or missing value is decided by the next word. For the simulator "--trace
// --real-time" gives two options without values, while "--zaq -1" takes "-1", as a single dash
// does not begin an option here. The form with an equals sign takes whatever follows the first
// one, so "--log=a=b" yields "a=b" and "--log=--l" yields "--l".
TEST(OptionReader, TakesEachFormOfAValue) {
    const struct {
        Program program;
        std::vector<std::string> words;
        // One inner list per option given: empty for an option without a value, two entries for an
        // address with its text. A repeated --reply keeps both its entries, in the order written.
        std::vector<std::vector<std::string>> values;  // of each option given, in order
    } cases[] = {
        {Program::realPanel, {"--trace", "t", "--log=l"}, {{"t"}, {"l"}}},
        {Program::realPanel, {"--log=--l"}, {{"--l"}}},
        {Program::realPanel, {"--log=a=b"}, {{"a=b"}}},
        {Program::simPanel, {"--trace", "--real-time"}, {{}, {}}},
        {Program::simPanel, {"--trace"}, {{}}},
        {Program::simPanel, {"--reply", "1=a", "--reply=2=b"}, {{"1=a"}, {"2=b"}}},
        {Program::simPanel, {"--zaq", "-1"}, {{"-1"}}},  // one dash: a value, refused as an address
        // The text after an address is the next word whatever it begins with.
        {Program::realPanel, {"--query", "2", "--x y"}, {{"2", "--x y"}}},
        {Program::realPanel, {"--send=2", ""}, {{"2", ""}}},
        {Program::simPanel, {"--serial-poll", "1", "--trace"}, {{"1"}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.front());
        const options::ReadWords read = options::readOptionWords(c.program, c.words);
        EXPECT_EQ(read.error, "");
        std::vector<std::vector<std::string>> values;
        for (const options::GivenOption& given : read.given) values.push_back(given.values);
        EXPECT_EQ(values, c.values);
    }
}

// Files of their own in a fresh folder, with the test's working folder there.
class OneFileTwice : public testing::Test {
protected:
    // The folder carries the running test's name, so the tests of this fixture do not share files.
    // "f" and "other" exist, while "new" is deliberately never made, as some rows name a file that
    // is still to be created. The folder "sub" is there for the rows that spell a path through it.
    OneFileTwice() {
        folder_ = std::filesystem::path(testing::TempDir()) /
                  testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run that broke off may have left, so that the links made in a
        // test do not meet old ones of the same name.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "sub");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // on disk before a test looks at it.
        std::ofstream(folder_ / "f") << "x";
        std::ofstream(folder_ / "other") << "x";
        // Must be read before the working folder changes, or the destructor would have nothing to
        // return to.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
    }
    ~OneFileTwice() override {
        // Leaves the folder before deleting it. The working folder belongs to the whole process,
        // so later tests would otherwise run in a folder that is gone, and Windows refuses to
        // remove one in use.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    // Spells a file through folder_, so that a row can set this form against the bare name, which
    // the working folder resolves.
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

// The message names the options in the order given and quotes the second file name as it was
// typed: "--trace new --log ./sub/../new" reports "./sub/../new", not the shortened path. Since
// "new" does not exist, these rows can only be caught by comparing paths. "sub/new" has the same
// last part as "new" but is another file, and is taken.
TEST_F(OneFileTwice, IsRefusedHoweverTheFileIsNamed) {
    const struct {
        Program program;
        std::vector<std::string> words;
        std::string error;  // empty: taken
    } cases[] = {
        {Program::simPanel,
         {"--log", "f", "--replay", "f"},
         R"(--log and --replay name one file: "f")"},
        {Program::simPanel,
         {"--replay", "f", "--log", "f"},
         R"(--replay and --log name one file: "f")"},
        {Program::simPanel,
         {"--trace", "f", "--replay", "f"},
         R"(--trace and --replay name one file: "f")"},
        {Program::realPanel,
         {"--trace", "f", "--log", "f"},
         R"(--trace and --log name one file: "f")"},
        {Program::simPanel, {"--trace=f", "--log=f"}, R"(--trace and --log name one file: "f")"},
        // The same path written otherwise, for a file that need not exist yet.
        {Program::realPanel,
         {"--trace", "new", "--log", "./sub/../new"},
         R"(--trace and --log name one file: "./sub/../new")"},
        {Program::realPanel,
         {"--trace", path("new"), "--log", "new"},
         R"(--trace and --log name one file: "new")"},
        {Program::realPanel,
         {"--trace", "sub//new", "--log", "sub/./new"},
         R"(--trace and --log name one file: "sub/./new")"},
        // Two files are two files, and standard error is no file.
        {Program::realPanel, {"--trace", "f", "--log", "other"}, ""},
        {Program::realPanel, {"--trace", "new", "--log", "sub/new"}, ""},
        {Program::simPanel, {"--trace", "--log", "f"}, ""},
    };
    for (const auto& c : cases) {
        // Needs at least two words in a row, as words[1] is read without a check.
        SCOPED_TRACE(c.words[1] + " " + c.words.back());
        EXPECT_EQ(refusal(c.program, c.words), c.error);
    }
}

// One existing file reached through a link, and under a second name.
TEST_F(OneFileTwice, IsRefusedThroughALinkOrASecondName) {
#ifdef _WIN32
    GTEST_SKIP() << "links are made on Linux only";
#endif
    // The two links test different things. A symbolic link leads to the path of "f", so resolving
    // it is enough; a hard link has a path of its own and shares only the file behind it, which no
    // comparison of paths would show. The last check combines both.
    std::filesystem::create_symlink(path("f"), path("link"));
    std::filesystem::create_hard_link(path("f"), path("hard"));
    EXPECT_EQ(refusal(Program::realPanel, {"--trace", "link", "--log", "f"}),
              R"(--trace and --log name one file: "f")");
    EXPECT_EQ(refusal(Program::simPanel, {"--log", "hard", "--replay", "f"}),
              R"(--log and --replay name one file: "f")");
    EXPECT_EQ(refusal(Program::simPanel, {"--log", "link", "--replay", "hard"}),
              R"(--log and --replay name one file: "hard")");
}

// A device keeps nothing two writers could spoil: a trace and a log may both be thrown away.
TEST(OneDeviceTwice, IsTaken) {
#ifdef _WIN32
    GTEST_SKIP() << "Linux's devices";
#endif
    // Both options name the same path, which would be refused for an ordinary file. Writes to
    // /dev/full fail for lack of space, so this is about the names alone and not about whether
    // writing would work.
    EXPECT_EQ(refusal(Program::simPanel, {"--trace", "/dev/full", "--log", "/dev/full"}), "");
    EXPECT_EQ(refusal(Program::realPanel, {"--trace", "/dev/null", "--log", "/dev/null"}), "");
}

// Takes the words through both steps. The text's escapes are decoded on the way: "a\\r\\n" in the
// source is a backslash and a letter twice over, and the request holds a real carriage return and
// line feed. "07" is accepted as address 7, and --trace may stand beside a tool.
TEST(ToolRequests, ReadTheirAddressAndText) {
    const struct {
        Program program;
        std::vector<std::string> words;
        // Empty when the words name no tool, which is not an error.
        std::optional<ToolRequest> tool;
    } cases[] = {
        {Program::realPanel,
         {"--query", "2", ":INPUT? BYTE0"},
         ToolRequest{Kind::query, 2, ":INPUT? BYTE0"}},
        {Program::simPanel, {"--query=0", "a\\r\\n"}, ToolRequest{Kind::query, 0, "a\r\n"}},
        {Program::realPanel,
         {"--send", "30", ":OUT BYTE0,0,1"},
         ToolRequest{Kind::send, 30, ":OUT BYTE0,0,1"}},
        {Program::realPanel, {"--serial-poll", "07"}, ToolRequest{Kind::serialPoll, 7, ""}},
        {Program::simPanel, {"--clear=1"}, ToolRequest{Kind::clear, 1, ""}},
        {Program::realPanel,
         {"--trace", "t", "--wait-srq", "1"},
         ToolRequest{Kind::waitSrq, 1, ""}},
        {Program::realPanel, {"--trace", "t"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.front());
        const options::ReadWords read = options::readOptionWords(c.program, c.words);
        // Stops the test here, because a request made from refused words would say nothing about
        // readToolRequest.
        ASSERT_EQ(read.error, "");
        std::optional<ToolRequest> tool;
        EXPECT_EQ(options::readToolRequest(read, tool), "");
        // Compares the optionals themselves: equal when both are empty or when both hold the same
        // kind, address and text.
        EXPECT_EQ(tool, c.tool);
    }
}

// These words all pass the first step and fail only in the second. An address is digits alone,
// from 0 to 30, so a sign, a blank, "0x1", an empty value and 31 are refused, and so is a number
// too large for an int. Two tools are named in the order given, but with another option the tool
// comes first wherever it stood: "--log l --query 1 x" blames --query.
TEST(ToolRequests, RefuseABadAddressASecondToolAndAWindowsOption) {
    const struct {
        Program program;
        std::vector<std::string> words;
        std::string error;
    } cases[] = {
        {Program::realPanel, {"--query", "31", "x"}, R"(bad address in --query: "31")"},
        {Program::realPanel, {"--send", "-1", "x"}, R"(bad address in --send: "-1")"},
        {Program::simPanel, {"--serial-poll", "+1"}, R"(bad address in --serial-poll: "+1")"},
        {Program::simPanel, {"--clear", " 1"}, R"(bad address in --clear: " 1")"},
        {Program::realPanel, {"--wait-srq", "0x1"}, R"(bad address in --wait-srq: "0x1")"},
        {Program::realPanel, {"--wait-srq="}, R"(bad address in --wait-srq: "")"},
        // A command's escapes are read with the words: a bad one is a bad command line.
        {Program::realPanel, {"--send", "1", "\\q"}, R"(bad escape in --send: "\\q")"},
        {Program::simPanel, {"--query", "2", "a\\x4"}, R"(bad escape in --query: "a\\x4")"},
        {Program::simPanel, {"--query", "2", "\\"}, R"(bad escape in --query: "\\")"},
        {Program::realPanel,
         {"--query", "99999999999", "x"},
         R"(bad address in --query: "99999999999")"},
        {Program::realPanel,
         {"--clear", "1", "--serial-poll", "1"},
         "one tool at a time: --clear and --serial-poll"},
        {Program::realPanel, {"--check", "--clear", "1"}, "--clear does not combine with --check"},
        {Program::realPanel,
         {"--log", "l", "--query", "1", "x"},
         "--query does not combine with --log"},
        {Program::simPanel,
         {"--serial-poll", "1", "--log", "l"},
         "--serial-poll does not combine with --log"},
        {Program::simPanel,
         {"--replay", "r", "--clear", "1"},
         "--clear does not combine with --replay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.front() + " " + c.words.back());
        const options::ReadWords read = options::readOptionWords(c.program, c.words);
        ASSERT_EQ(read.error, "");
        std::optional<ToolRequest> tool;
        // Only the message is compared; what tool holds after a refusal is left open.
        EXPECT_EQ(options::readToolRequest(read, tool), c.error);
    }
}

TEST(OptionText, SplitsAtBlanksWithQuotedWords) {
    using Words = std::vector<std::string>;
    // A run of blanks, tabs or line feeds separates words once. Quotes may open inside a word, so
    // a'b'c is the one word abc, and '' is a word with nothing in it. Inside one kind of quote the
    // other is an ordinary character. Backslashes pass through unchanged, since escapes are not
    // decoded at this step.
    const std::vector<std::pair<std::string, Words>> table = {
        {"", {}},
        {"   ", {}},
        {"  --zaq 5 \t--trace\n", {"--zaq", "5", "--trace"}},
        {"--reply '2=a b'", {"--reply", "2=a b"}},
        {"--reply=\"2=x  y\"", {"--reply=2=x  y"}},
        {"\"it's\" 'say \"hi\"'", {"it's", "say \"hi\""}},
        {"'' x", {"", "x"}},
        {"a'b'c", {"abc"}},
        {"--reply 2=\\r\\n", {"--reply", "2=\\r\\n"}},
    };
    for (const auto& [text, words] : table) {
        const std::optional<Words> split = options::splitOptionText(text);
        // Guards the dereference below. A text without words gives an empty list, which is a
        // result; only a refusal gives no list.
        ASSERT_TRUE(split.has_value()) << text;
        EXPECT_EQ(*split, words) << text;
    }
}

// The whole text is refused, even though "--reply" before the open quote is a complete word.
TEST(OptionText, RefusesAnUnclosedQuote) {
    EXPECT_EQ(options::splitOptionText("--reply '2=a b"), std::nullopt);
    EXPECT_EQ(options::splitOptionText("\"x"), std::nullopt);
}

}  // namespace
