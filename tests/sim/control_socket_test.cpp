// The bench's control socket: where it refuses to be made (each planted thing left as it was),
// its mode, the lines it serves to clients side by side, and the file gone once it is closed.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "sim/bench.h"
#include "sim/control_socket.h"
#include "tests/support/bench_calls.h"

namespace {

namespace fs = std::filesystem;
using test_support::openDevice;
using test_support::readText;
using test_support::writeText;

// A new folder of the test's own, mode 0700.
fs::path newFolder() {
    // mkdtemp writes over the six X characters in place, so the pattern is a string that can be
    // changed, and it holds the folder's real name afterwards.
    std::string pattern = testing::TempDir() + "control-XXXXXX";
    // ADD_FAILURE records the failure and goes on, since a function that returns a value cannot
    // use the ASSERT macros.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
    return pattern;
}

// Matches how the refusals show a path; plain quotes are enough, as the test's paths need no
// escapes.
std::string quoted(const fs::path& path) {
    return '"' + path.string() + '"';
}

// A client connected to the socket at `path`, sending lines and reading its answers.
class Client {
public:
    explicit Client(const fs::path& path) : descriptor_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address was zeroed and the copy stops one byte short of the array, so the path
        // always ends in a zero byte.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address),
                  0)
            << std::strerror(errno);
    }
    // Closing is how the server learns that the client has left, so a test ends a connection by
    // ending the object's scope.
    ~Client() { close(descriptor_); }

    // Sends the bytes as given and adds no line end, so a test can send half a line or several
    // lines at once.
    void send(const std::string& bytes) {
        EXPECT_EQ(write(descriptor_, bytes.data(), bytes.size()),
                  static_cast<ssize_t>(bytes.size()));
    }

    // The next answer line without its end; empty once the socket has let the client go.
    std::string answer() {
        // Reads one byte at a time so that nothing past the line's end is taken: when two answers
        // arrive together, the second stays in the socket for the next call. The call blocks until
        // a line end comes or the connection closes.
        std::string line;
        char byte = 0;
        while (read(descriptor_, &byte, 1) == 1 && byte != '\n') line += byte;
        return line;
    }

private:
    int descriptor_;
};

TEST(ControlSocket, IsRefusedWhereThePathIsTakenOrOthersCanWriteTheFolder) {
    sim::Bench bench({});
    const fs::path folder = newFolder();
    const fs::path file = folder / "file";
    std::ofstream(file) << "kept";
    const fs::path dangling = folder / "dangling";
    // The target does not exist, so a check that followed the link would take the path for free.
    fs::create_symlink(folder / "nowhere", dangling);
    const fs::path linkToFile = folder / "link";
    fs::create_symlink(file, linkToFile);
    const fs::path open = folder / "open";
    fs::create_directory(open);
    // Set apart from the creation, because the process's umask could remove the write bits that
    // this case needs.
    fs::permissions(open, fs::perms::all);
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    // Writable by the group but not by everyone: the group bit alone must be enough for a refusal.
    fs::permissions(shared, fs::perms::owner_all | fs::perms::group_all);
    const fs::path missing = folder / "missing";

    // Each path with the complete error text. The 120-character name is too long whatever the
    // folder is, since the limit counts the whole path and is under 108 bytes.
    const struct {
        fs::path path;
        std::string refusal;
    } rows[] = {
        {file, "control socket " + quoted(file) + " already exists"},
        {dangling, "control socket " + quoted(dangling) + " is a link"},
        {linkToFile, "control socket " + quoted(linkToFile) + " is a link"},
        {open / "s",
         "control socket " + quoted(open / "s") + ": others can write its folder " + quoted(open)},
        {shared / "s", "control socket " + quoted(shared / "s") + ": others can write its folder " +
                           quoted(shared)},
        {missing / "s",
         "cannot make the control socket " + quoted(missing / "s") + ": No such file or directory"},
        {folder / std::string(120, 's'), "control socket " +
                                             quoted(folder / std::string(120, 's')) +
                                             ": a socket's path is shorter than 108 bytes"},
    };
    // One bench serves all the rows, and each row starts with an empty error, so a text left by
    // the row before cannot pass for its own.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        std::string error;
        EXPECT_EQ(sim::ControlSocket::open(row.path, bench, error), nullptr);
        EXPECT_EQ(error, row.refusal);
    }
    // From here on, what was planted is checked: the file's content, where both links point, and
    // that no refused attempt left anything in the folders or made the missing one.
    std::ifstream kept(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
    EXPECT_EQ(fs::read_symlink(dangling), folder / "nowhere");
    EXPECT_EQ(fs::read_symlink(linkToFile), file);
    EXPECT_TRUE(fs::is_empty(open));
    EXPECT_TRUE(fs::is_empty(shared));
    EXPECT_FALSE(fs::exists(missing));
}

TEST(ControlSocket, ServesTheUserAloneAndLeavesNoFile) {
    sim::Bench bench({});
    const fs::path path = newFolder() / "bench.control";
    std::string error;
    std::unique_ptr<sim::ControlSocket> control = sim::ControlSocket::open(path, bench, error);
    ASSERT_NE(control, nullptr) << error;
    // The word struct is needed because a function named stat hides the type.
    struct stat status {};
    // lstat looks at the path itself, so a link to a socket would not pass the check that follows.
    ASSERT_EQ(lstat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    {
        Client idle(path);
        idle.send("input 2");  // not ended: the other client is served all the same
        Client client(path);
        // One write carries two whole lines and the start of a third. Both whole lines are
        // answered in order, the CR before the line end is not part of the bad word, and "follow"
        // waits for its rest.
        client.send("input 2 90\nbogus\r\nfollow");
        EXPECT_EQ(client.answer(), "ok");
        EXPECT_EQ(client.answer(), R"(unknown control word: "bogus")");
        const int xdp = openDevice(bench, 2);
        // Read through the bench's own calls, to show that the socket steers this very bench and
        // not a copy.
        writeText(bench, xdp, ":INPUT? BYTE0");
        EXPECT_EQ(readText(bench, xdp), "IN90\r\n");
        // Completes "follow 2", so the server must have kept the partial line between reads.
        client.send(" 2\n");
        EXPECT_EQ(client.answer(), "ok");
        // Completes "input 2 7" from the bytes sent before the other client connected. Each
        // connection needs its own buffer: with a shared one the two half lines would have mixed.
        idle.send(" 7\n");
        EXPECT_EQ(idle.answer(), "ok");
        writeText(bench, xdp, ":INPUT? BYTE0");
        EXPECT_EQ(readText(bench, xdp), "IN7\r\n");
    }
    // Destroying the object is what closes the socket and removes its file; both clients are
    // already gone by then.
    control.reset();
    // symlink_status does not follow links, so anything left at the path, even a dangling link,
    // would be found.
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
}

// Without a limit, a client that never ends its line would make the buffer grow without end. Here
// 5000 bytes pass the limit of 4096, and the client gets one answer and is then disconnected.
TEST(ControlSocket, LetsGoAClientWhoseLineHasNoEnd) {
    sim::Bench bench({});
    const fs::path path = newFolder() / "bench.control";
    std::string error;
    const std::unique_ptr<sim::ControlSocket> control =
        sim::ControlSocket::open(path, bench, error);
    ASSERT_NE(control, nullptr) << error;
    Client client(path);
    client.send(std::string(5000, 'x'));
    EXPECT_EQ(client.answer(), "control line longer than 4096 bytes");
    EXPECT_EQ(client.answer(), "") << "the socket let the client go";
    // A new client is still served, so only the offending connection was ended.
    Client next(path);
    next.send("srq 1\n");
    EXPECT_EQ(next.answer(), "ok");
}

}  // namespace
