/*
 * Runs a program as a child process and collects its exit status and both output streams, and
 * prepares driver folders for it to load from. The child writes straight into temporary files
 * rather than pipes, so it cannot block on a full pipe and the parent reads nothing until it has
 * ended. The environment is built before the spawn, and the wait is a poll with a deadline.
 */
#include "tests/support/program_run.h"

#include <unistd.h>

#include <filesystem>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

// POSIX leaves this declaration to the program; no header is bound to provide it.
extern char** environ;

namespace test_support {

namespace {

constexpr auto kAllowed = std::chrono::seconds(60);

// An unlinked temporary file the child writes one of its streams to.
class CaptureFile {
public:
    CaptureFile() : file_(std::tmpfile()) {}
    ~CaptureFile() {
        if (file_ != nullptr) std::fclose(file_);
    }
    CaptureFile(const CaptureFile&) = delete;
    CaptureFile& operator=(const CaptureFile&) = delete;

    int descriptor() const { return file_ != nullptr ? fileno(file_) : -1; }
    // The child writes through a duplicate of this descriptor, which shares its file offset, so
    // the offset stands after the child's output until the rewind. Call it once the child has
    // ended, or the text may be cut short.
    std::string text() const {
        std::string all;
        if (file_ == nullptr) return all;
        std::rewind(file_);
        char chunk[4096];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file_)) > 0;)
            all.append(chunk, n);
        return all;
    }

private:
    std::FILE* file_;
};

// The programs answer in the user's language: unless a test asks for one, they run in English
// whatever the language of the shell that runs the tests.
const std::map<std::string, std::optional<std::string>> kEnglish = {{"LANGUAGE", std::nullopt},
                                                                    {"LC_ALL", std::nullopt},
                                                                    {"LC_MESSAGES", std::nullopt},
                                                                    {"LANG", "C.UTF-8"}};

std::vector<std::string> changedEnvironment(
    const std::map<std::string, std::optional<std::string>>& asked) {
    std::map<std::string, std::optional<std::string>> changes = asked;
    // Inserting into a map leaves keys that exist, so a LANG the caller asked for wins over
    // C.UTF-8, and one mapped to nullopt stays removed.
    changes.insert(kEnglish.begin(), kEnglish.end());
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // Inherited entries whose name is to change are dropped here, so a changed variable cannot
        // appear twice in the child's environment.
        if (!changes.contains(text.substr(0, text.find('=')))) environment.push_back(text);
    }
    for (const auto& [name, value] : changes)
        if (value) environment.push_back(name + "=" + *value);
    return environment;
}

// The pointers borrow the strings' storage, so the texts must outlive them unchanged. The closing
// null is the end mark that posix_spawn needs.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ProgramRun runProgram(const std::vector<std::string>& argv,
                      const std::map<std::string, std::optional<std::string>>& changes) {
    ProgramRun run;
    CaptureFile out;
    CaptureFile err;
    std::vector<std::string> arguments = argv;
    std::vector<std::string> environment = changedEnvironment(changes);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.descriptor(), STDERR_FILENO);
    pid_t pid = 0;
    // The temporary pointer arrays live until the end of this full expression, which covers the
    // whole call.
    const int spawned = posix_spawn(&pid, arguments.at(0).c_str(), &actions, nullptr,
                                    pointersTo(arguments).data(), pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // A failed spawn leaves status -1 and both streams empty.
    if (spawned != 0) return run;

    int status = 0;
    bool killed = false;
    const auto deadline = std::chrono::steady_clock::now() + kAllowed;
    while (!killed && waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            killed = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by SIGABRT (6) gives 134, as a shell reports it; one killed at the deadline
    // keeps -1.
    if (!killed) run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = out.text();
    run.err = err.text();
    return run;
}

bool isOnePrintableLine(std::string_view text) {
    // The first test also guards the second: an empty text fails it before end() - 1 is formed. An
    // earlier line feed, 0x0A, lies below 0x20 and fails the range.
    return text.ends_with('\n') &&
           std::all_of(text.begin(), text.end() - 1, [](char c) { return c >= 0x20 && c <= 0x7E; });
}

std::string driverFolder(const std::string& parent, const std::string& name,
                         const std::string& library) {
    namespace fs = std::filesystem;
    // The process id in the path keeps test processes that run at once from removing each other's
    // folders.
    const fs::path folder = fs::path(parent) / ("drivers-" + std::to_string(getpid())) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (!library.empty()) fs::create_symlink(library, folder / "libgpib.so.0");
    return folder.string();
}

}  // namespace test_support
