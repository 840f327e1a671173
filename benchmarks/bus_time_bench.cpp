// Wall time against the bus's own: a status-read press through the window with the log full,
// against the time IEEE 488.1 takes to move its bytes (an interface clear's 100 µs and about 1 µs a
// byte written or read, as the press's driver calls moved them); and one ibwrt+ibrd pair on the
// bench's library, called in this process. The two run in turn, round by round; medians.
#include <dlfcn.h>

#include <QApplication>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "benchmarks/figures.h"
#include "gpib/call_record.h"
#include "tests/support/panel_rig.h"

namespace {

using figures::Clock;
using test_support::BenchPanel;

constexpr int kRounds = 101;
constexpr int kPairsPerRound = 1000;
// Presses that bring the log past its limit, so that it is cut from then on.
constexpr int kFillingPresses = 40;
constexpr double kInterfaceClearUs = 100;
constexpr double kByteUs = 1;

// The bus time of the calls: each interface clear, and each byte written or read.
double busTimeUs(const std::vector<gpib::CallRecord>& calls) {
    double time = 0;
    for (const gpib::CallRecord& call : calls) {
        if (call.call == gpib::Call::ibsic) time += kInterfaceClearUs;
        if (call.call == gpib::Call::ibwrt || call.call == gpib::Call::ibrd)
            time += kByteUs * double(call.bytes.size());
    }
    return time;
}

// The bench's library in this process, with the XDP-926 opened at address 2 (3 s timeout, END on
// the last byte written), as a program of its own would call it.
class BenchLibrary {
public:
    BenchLibrary() : handle_(dlopen(BENCH_LIBRARY, RTLD_NOW | RTLD_LOCAL)) {
        if (handle_ == nullptr) throw std::runtime_error(dlerror());
        ibdev_ = symbol<Ibdev>("ibdev");
        ibwrt_ = symbol<Ibwrt>("ibwrt");
        ibrd_ = symbol<Ibrd>("ibrd");
        ibonl_ = symbol<Ibonl>("ibonl");
        ud_ = ibdev_(0, 2, 0, kT3s, 1, 0);
        if (ud_ < 0) throw std::runtime_error("ibdev failed on the bench's library");
    }
    ~BenchLibrary() {
        ibonl_(ud_, 0);
        dlclose(handle_);
    }
    BenchLibrary(const BenchLibrary&) = delete;
    BenchLibrary& operator=(const BenchLibrary&) = delete;

    // One query written and its reply read; throws when either fails.
    void pair() {
        static constexpr char kQuery[] = ":INPUT? BYTE0";
        char reply[kReplyRoom];
        if ((ibwrt_(ud_, kQuery, long(sizeof kQuery - 1)) & kErr) != 0 ||
            (ibrd_(ud_, reply, kReplyRoom) & kErr) != 0)
            throw std::runtime_error("a query failed on the bench's library");
    }

private:
    using Ibdev = int (*)(int, int, int, int, int, int);
    using Ibwrt = int (*)(int, const void*, long);
    using Ibrd = int (*)(int, void*, long);
    using Ibonl = int (*)(int, int);
    static constexpr int kT3s = 12;
    static constexpr int kErr = 0x8000;
    static constexpr int kReplyRoom = 100;

    template <typename Function>
    Function symbol(const char* name) {
        void* found = dlsym(handle_, name);
        if (found == nullptr) throw std::runtime_error(std::string("no ") + name);
        return reinterpret_cast<Function>(found);
    }

    void* handle_;
    Ibdev ibdev_ = nullptr;
    Ibwrt ibwrt_ = nullptr;
    Ibrd ibrd_ = nullptr;
    Ibonl ibonl_ = nullptr;
    int ud_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BenchPanel panel;
    panel.showAndPaint();
    auto& statusRead = *panel.control<QAbstractButton>(QStringLiteral("Command3(0)"));
    for (int press = 0; press < kFillingPresses; ++press) BenchPanel::pressAndPaint(statusRead);
    BenchLibrary library;
    library.pair();

    std::vector<double> pressUs;
    std::vector<double> busUs;
    std::vector<double> pairNs;
    for (int round = 0; round < kRounds; ++round) {
        panel.calls.clear();
        const Clock::time_point pressed = Clock::now();
        BenchPanel::pressAndPaint(statusRead);
        pressUs.push_back(figures::microseconds(pressed, Clock::now()));
        busUs.push_back(busTimeUs(panel.calls));

        const Clock::time_point start = Clock::now();
        for (int pair = 0; pair < kPairsPerRound; ++pair) library.pair();
        pairNs.push_back(figures::microseconds(start, Clock::now()) * 1000 / kPairsPerRound);
    }
    const double press = figures::median(pressUs);
    const double bus = figures::median(busUs);
    figures::printReported("bench_call_ns", figures::median(pairNs));
    figures::printReported("press_vs_bus_time", press / bus);
    figures::printReported("press_us", press);
    figures::printReported("press_bus_time_us", bus);
    return 0;
}
