// gpib-trace [--trace FILE] [--replay FILE] -- PROGRAM [ARGS...]: runs PROGRAM with its GPIB
// driver calls going through the shim (app/trace_shim.cpp), which hands each on to the real driver
// and traces it, or answers from a recording. The shim is linked, under the names a program loads
// its driver by, into a folder of the run's own (mkdtemp, 0700) put first on PROGRAM's library
// search; the folder goes when PROGRAM ends. gpib-trace ends with PROGRAM's status (128 + N for a
// program ended by signal N; 127 when PROGRAM cannot be run; 2 for a refused command line).
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/help_width.h"
#include "app/program_file.h"
#include "app/trace_driver_search.h"
#include "gpib/library_driver.h"
#include "options/option_help.h"
#include "options/option_reader.h"
#include "text/japanese_texts.h"
#include "text/line_wrap.h"
#include "text/quote_bytes.h"
#include "text/translated.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kProgram = "gpib-trace";
constexpr const char* kShimFile = "libgpib-trace.so";

void say(const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", kProgram, line.c_str());
}

struct CommandLine {
    std::optional<std::string> trace;
    std::optional<std::string> replay;
    std::vector<std::string> program;  // PROGRAM and its arguments
    bool help = false;
    bool version = false;
    std::string refusal;  // empty when the words were fine
};

std::string usage() {
    const std::size_t width = helpWidth();
    return text::wrapParagraphs(
               text::translated(TEXT_NOOP(
                   "GpibTrace",
                   "Usage: gpib-trace [--trace FILE] [--replay FILE] -- PROGRAM [ARGS...]\n"
                   "Runs PROGRAM with each of its GPIB driver calls handed on to the real driver "
                   "and written, one line each, to a trace.\n")),
               width) +
           options::optionsHelp(options::Program::gpibTrace, width);
}

// The words before "--" are gpib-trace's options, by the option table; PROGRAM and its arguments
// follow it.
CommandLine readCommandLine(const std::vector<std::string>& words) {
    using options::OptionId;
    CommandLine line;
    const auto end = std::find(words.begin(), words.end(), std::string("--"));
    const options::ReadWords read = options::readOptionWords(
        options::Program::gpibTrace, std::vector<std::string>(words.begin(), end));
    line.refusal = read.error;
    if (!line.refusal.empty()) return line;
    if (end != words.end()) line.program.assign(end + 1, words.end());
    line.help = read.find(OptionId::help) != nullptr;
    line.version = read.find(OptionId::version) != nullptr;
    if (const options::GivenOption* trace = read.find(OptionId::trace))
        line.trace = trace->values.front();
    if (const options::GivenOption* replay = read.find(OptionId::replay))
        line.replay = replay->values.front();
    if ((line.help || line.version) && end != words.end())
        line.refusal = text::translated(
            TEXT_NOOP("OptionRefusal", "%1 stands alone, not with %2"),
            {options::optionName(line.help ? OptionId::help : OptionId::version), "--"});
    else if (!line.help && !line.version && line.program.empty())
        line.refusal = text::translated(TEXT_NOOP("GpibTrace", "no PROGRAM after --"));
    return line;
}

// The shim beside this program's own file, links resolved (so /usr/bin/gpib-trace, a link to the
// package's folder, finds the shim installed there).
std::optional<fs::path> shimFile() {
    const std::optional<ProgramFile> self = programFile();
    if (!self || !self->fromProc) return std::nullopt;
    const fs::path shim = fs::path(self->path).parent_path() / kShimFile;
    std::error_code error;
    if (!fs::is_regular_file(shim, error)) return std::nullopt;
    return shim;
}

// A folder of the run's own holding the shim under every name the loader tries.
std::optional<fs::path> shimFolder(const fs::path& shim, std::string& error) {
    std::string pattern = (fs::temp_directory_path() / "gpib-trace.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    const fs::path folder(pattern);
    for (const std::string& name : gpib::defaultLibraryNames()) {
        std::error_code linked;
        fs::create_symlink(shim, folder / name, linked);
        if (linked) {
            error = linked.message();
            return std::nullopt;
        }
    }
    return folder;
}

void setPath(const char* name, const std::string& value) {
    ::setenv(name, value.c_str(), 1);
}

// Says in one line when the shim will find no driver: PROGRAM's calls then fail as with none.
void sayWhenNoDriver(const fs::path& folder, const fs::path& shim) {
    if (!traceDriverCandidates(folder, shim).empty()) return;
    std::string names;
    for (const std::string& name : gpib::defaultLibraryNames())
        names += (names.empty() ? "" : ", ") + name;
    std::string folders;
    for (const std::string& searched : traceDriverFolders(folder))
        folders += (folders.empty() ? "" : ", ") + text::quoteBytes(searched);
    say(text::translated(
        TEXT_NOOP("GpibTrace",
                  "no GPIB driver found (%1 in %2): the program's calls fail as with no driver"),
        {names, folders}));
}

int runProgram(const std::vector<std::string>& program) {
    std::vector<char*> argv;
    for (const std::string& word : program) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        say(std::strerror(errno));
        return 127;
    }
    if (child == 0) {
        ::execvp(argv[0], argv.data());
        const int why = errno;
        say(text::translated(TEXT_NOOP("GpibTrace", "cannot run %1: %2"),
                             {text::quoteBytes(program.front()), std::strerror(why)}));
        ::_exit(127);
    }
    // The terminal's Ctrl+C and the like are PROGRAM's to take.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGQUIT, SIG_IGN);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 127;
}

int run(const std::vector<std::string>& words) {
    const CommandLine line = readCommandLine(words);
    if (!line.refusal.empty()) {
        say(options::refusalWithHint(options::Program::gpibTrace, line.refusal));
        return 2;
    }
    if (line.help) {
        std::fputs(usage().c_str(), stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    if (line.version) {
        std::printf("%s %s\n", kProgram, PANEL_VERSION_TEXT);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    const std::optional<fs::path> shim = shimFile();
    if (!shim) {
        say(text::translated(TEXT_NOOP("GpibTrace",
                                       "its shim %1 is not beside it (or /proc is "
                                       "not there to say where it is)"),
                             {kShimFile}));
        return 1;
    }
    std::string error;
    const std::optional<fs::path> folder = shimFolder(*shim, error);
    if (!folder) {
        say(text::translated(TEXT_NOOP("GpibTrace", "cannot make its folder: %1"), {error}));
        return 1;
    }
    if (!line.replay) sayWhenNoDriver(*folder, *shim);
    const char* inherited = std::getenv("LD_LIBRARY_PATH");
    setPath("LD_LIBRARY_PATH",
            folder->string() +
                (inherited && *inherited ? ":" + std::string(inherited) : std::string()));
    // Files as the user named them, made absolute: PROGRAM may change its folder.
    // The trace's file, or empty for standard error; none at all for a replay not asked to trace.
    if (line.trace)
        setPath("GPIB_TRACE_FILE", fs::absolute(*line.trace).string());
    else if (line.replay)
        ::unsetenv("GPIB_TRACE_FILE");
    else
        setPath("GPIB_TRACE_FILE", "");
    if (line.replay)
        setPath("GPIB_TRACE_REPLAY", fs::absolute(*line.replay).string());
    else
        ::unsetenv("GPIB_TRACE_REPLAY");
    const int status = runProgram(line.program);
    std::error_code removed;
    fs::remove_all(*folder, removed);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    text::setTranslator(text::tableTranslation);
    return run(std::vector<std::string>(argv + 1, argv + argc));
}
