// A stand-in for a vendor's driver library. Every entry point appends one line to a call log
// and succeeds; the FAKE_WITHOUT_* definitions leave entry points out, so that one source gives
// libraries with different sets of symbols. fakeCallLog / fakeClearCallLog let a test read the log.
#include <string>

namespace {

constexpr int CMPL = 0x0100;
constexpr int firstDescriptor = 16;

std::string callLog;
long lastCount = 0;

int record(const std::string& call) {
    callLog += call + "\n";
    return CMPL;
}

std::string arguments(std::initializer_list<long> values) {
    std::string text;
    for (long value : values) text += (text.empty() ? "" : ", ") + std::to_string(value);
    return "(" + text + ")";
}

}  // namespace

extern "C" {

const char* fakeCallLog() {
    return callLog.c_str();
}
void fakeClearCallLog() {
    callLog.clear();
}

int ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) {
    record("ibdev" + arguments({boardIndex, pad, sad, tmo, eot, eos}));
    return firstDescriptor;
}

#ifndef FAKE_WITHOUT_IBEOS
int ibeos(int ud, int eos) {
    return record("ibeos" + arguments({ud, eos}));
}
#endif

#ifndef FAKE_WITHOUT_IBTMO
int ibtmo(int ud, int tmo) {
    return record("ibtmo" + arguments({ud, tmo}));
}
#endif

int ibconfig(int ud, int option, int value) {
    return record("ibconfig" + arguments({ud, option, value}));
}

#ifndef FAKE_WITHOUT_IBSIC
int ibsic(int ud) {
    return record("ibsic" + arguments({ud}));
}
#endif

int ibonl(int ud, int online) {
    return record("ibonl" + arguments({ud, online}));
}

// The transfers only record the count: the fake never touches the caller's buffer.
int ibwrt(int ud, const void*, long count) {
    lastCount = count;
    return record("ibwrt" + arguments({ud, count}));
}

int ibrd(int ud, void*, long count) {
    lastCount = 0;
    return record("ibrd" + arguments({ud, count}));
}

int ThreadIbsta() {
    return record("ThreadIbsta()");
}

int ThreadIberr() {
    record("ThreadIberr()");
    return 0;
}

#ifndef FAKE_WITHOUT_THREADIBCNTL
long ThreadIbcntl() {
    record("ThreadIbcntl()");
    return lastCount;
}
#endif

#ifndef FAKE_WITHOUT_THREADIBCNT
int ThreadIbcnt() {
    record("ThreadIbcnt()");
    return static_cast<int>(lastCount);
}
#endif

}  // extern "C"
