// Both programs and the bench's library answer on the command line in the user's language:
// Japanese when the locale is Japanese, English otherwise. The status texts (STA:&H...) and the
// options' names and examples are the same in both.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace {

using test_support::ProgramRun;
using test_support::runProgram;

namespace fs = std::filesystem;

using Environment = std::map<std::string, std::optional<std::string>>;

const Environment kJapanese = {{"LANG", "ja_JP.UTF-8"}};
const Environment kEnglish = {{"LANG", "C"}};

// The words run with the driver search left to `driverFolder` (none: no driver at all) and no
// window system, so that a program that went on to its window would abort.
ProgramRun run(std::vector<std::string> argv, Environment environment,
               const std::string& driverFolder = "/nonexistent") {
    environment["QT_QPA_PLATFORM"] = "no-window-system";
    environment["LD_LIBRARY_PATH"] = driverFolder;
    return runProgram(argv, environment);
}

// A folder of its own holding the bench's library as libgpib.so.0.
std::string benchDriverFolder() {
    return test_support::driverFolder(testing::TempDir(), "language-driver", GPIB_SIM_PATH);
}

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(Language, EachProgramsAnswersFollowTheLocale) {
    const std::string driver = benchDriverFolder();
    const struct {
        const char* name;
        std::vector<std::string> argv;
        std::string folder;
        int status;
        bool onStandardError;
        std::string japanese;  // a part of the answer in Japanese
        std::string english;   // the same part in English
    } cases[] = {
        {"real panel's help",
         {REAL_PANEL, "--help"},
         "",
         0,
         false,
         "使い方: zaq415xdp926 [--trace FILE]",
         "Usage: zaq415xdp926 [--trace FILE]"},
        {"real panel's help of --help",
         {REAL_PANEL, "--help"},
         "",
         0,
         false,
         "  --help              この説明を出して終わります\n",
         "  --help              print this text and stop\n"},
        {"simulated panel's help",
         {SIM_PANEL, "--help"},
         "",
         0,
         false,
         "オプションは組み合わせられます:\n  zaq415xdp926-sim --xdp 5 --trace\n",
         "Options combine:\n  zaq415xdp926-sim --xdp 5 --trace\n"},
        {"refused word",
         {REAL_PANEL, "--bogus"},
         "",
         2,
         true,
         "zaq415xdp926: 不明なオプション: \"--bogus\" (オプションの一覧は zaq415xdp926 --help "
         "で出ます)\n",
         "zaq415xdp926: unknown option: \"--bogus\" (zaq415xdp926 --help lists the options)\n"},
        {"refused bench word",
         {SIM_PANEL, "--zaq", "31"},
         "",
         2,
         true,
         "zaq415xdp926-sim: --zaq のアドレスが正しくありません: \"31\"",
         "zaq415xdp926-sim: bad address in --zaq: \"31\""},
        {"refused pair",
         {REAL_PANEL, "--check", "--log", "l"},
         "",
         2,
         true,
         "--check はウィンドウを開かないので、--log が残すものはありません",
         "--log has nothing to keep with --check, which opens no window"},
        {"check without a driver",
         {REAL_PANEL, "--check"},
         "",
         1,
         false,
         "判定: 使えません: GPIBドライバライブラリを読み込めませんでした\n",
         "Verdict: not ready: no GPIB driver library could be loaded\n"},
        {"check on the bench",
         {REAL_PANEL, "--check"},
         driver,
         0,
         false,
         "  GpInit: STA:&H100< CMPL > err:&H0 完了\n",
         "  GpInit: STA:&H100< CMPL > err:&H0 done\n"},
        {"check's verdict",
         {REAL_PANEL, "--check"},
         driver,
         0,
         false,
         "判定: 使えます: " + driver +
             "/libgpib.so.0 でボード 0 がオンラインです。リスナー: 1, 2\n",
         "Verdict: ready: board 0 is online with " + driver + "/libgpib.so.0; listeners: 1, 2\n"},
        {"tool's steps",
         {SIM_PANEL, "--serial-poll", "1"},
         "",
         0,
         true,
         "アドレス 1 (ボタン操作と同じ手順):\n",
         "Address 1, as a press reaches it:\n"},
        {"tool's failure",
         {SIM_PANEL, "--query", "9", "x"},
         "",
         1,
         true,
         "  GpWrite \"x\": STA:&H8100< ERR CMPL > err:ENOL<No Listener> 失敗\n",
         "  GpWrite \"x\": STA:&H8100< ERR CMPL > err:ENOL<No Listener> failed\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = c.folder.empty() ? "/nonexistent" : c.folder;
        const ProgramRun japanese = run(c.argv, kJapanese, folder);
        const ProgramRun english = run(c.argv, kEnglish, folder);
        EXPECT_EQ(japanese.status, c.status);
        EXPECT_EQ(english.status, c.status);
        const std::string& saidInJapanese = c.onStandardError ? japanese.err : japanese.out;
        const std::string& saidInEnglish = c.onStandardError ? english.err : english.out;
        EXPECT_TRUE(holds(saidInJapanese, c.japanese)) << saidInJapanese;
        EXPECT_FALSE(holds(saidInJapanese, c.english)) << saidInJapanese;
        EXPECT_TRUE(holds(saidInEnglish, c.english)) << saidInEnglish;
        EXPECT_FALSE(holds(saidInEnglish, c.japanese)) << saidInEnglish;
    }
}

// The bench's library has no Qt: it reads the locale variables itself, and both programs go by
// the same reading, so that a panel and its bench never speak two languages. LANGUAGE is not
// among them.
TEST(Language, TheBenchLibraryAndBothProgramsReadTheSameVariables) {
    const std::string japanese =
        "libgpib-sim.so: 不明なオプション: \"--bogus\" (オプションの一覧は zaq415xdp926-sim --help "
        "で出ます)。GPIB_SIM_OPTIONS を受け付けません: GPIBの呼び出しはすべて、ボードがないときと"
        "同じく失敗します(ENEB)\n";
    const std::string english =
        "libgpib-sim.so: unknown option: \"--bogus\" (zaq415xdp926-sim --help lists the options); "
        "GPIB_SIM_OPTIONS is refused: every GPIB call fails as with no board (ENEB)\n";
    const struct {
        Environment locale;
        bool inJapanese;
    } cases[] = {
        {{{"LANG", "ja_JP.UTF-8"}}, true},
        {{{"LC_MESSAGES", "ja_JP.UTF-8"}}, true},
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "C"}}, true},
        {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "en_US:en"}}, true},
        {{{"LANG", "C"}}, false},
        {{{"LANG", "de_DE.UTF-8"}}, false},
        {{{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, false},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "ja"}}, false},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& [name, value] : c.locale) shown += name + "=" + value.value_or("") + " ";
        SCOPED_TRACE(shown);
        Environment environment = c.locale;
        environment["GPIB_SIM_OPTIONS"] = "--bogus";
        const ProgramRun host = runProgram({BENCH_HOST, GPIB_SIM_PATH}, environment);
        EXPECT_EQ(host.status, 0);
        EXPECT_EQ(host.err, c.inJapanese ? japanese : english);
        for (const char* program : {REAL_PANEL, SIM_PANEL}) {
            const ProgramRun help = run({program, "--help"}, c.locale);
            EXPECT_EQ(holds(help.out, "使い方: "), c.inJapanese) << program << ":\n"
                                                                 << help.out << help.err;
        }
    }
}

// The columns a line of Japanese --help takes: two for each character of three or more UTF-8
// bytes (every Japanese character the texts use), one for any other.
std::size_t columns(const std::string& line) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < line.size();) {
        const auto lead = static_cast<unsigned char>(line[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length >= 3 ? 2 : 1;
        at += length;
    }
    return width;
}

// Every option's help text has its Japanese: in the Japanese --help each option's first line
// goes on past its name and value in Japanese, and every line stays within a hundred columns.
TEST(Language, EveryHelpTextHasItsJapanese) {
    for (const char* program : {REAL_PANEL, SIM_PANEL}) {
        SCOPED_TRACE(program);
        const ProgramRun help = run({program, "--help"}, kJapanese);
        EXPECT_EQ(help.status, 0);
        std::istringstream lines(help.out);
        int options = 0;
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(columns(line), 100u) << line;
            if (!line.starts_with("  --")) continue;
            ++options;
            const std::size_t text = line.find("  ", 2);
            ASSERT_NE(text, std::string::npos) << line;
            const std::string described = line.substr(text);
            EXPECT_TRUE(std::any_of(described.begin(), described.end(), [](char c) {
                return static_cast<unsigned char>(c) >= 0x80;
            })) << line;
        }
        EXPECT_GE(options, 10);
    }
}

}  // namespace
