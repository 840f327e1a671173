// A stand-in for a vendor's driver library. Every entry point appends one line to a call log
// and succeeds; the FAKE_WITHOUT_* definitions leave entry points out, so that one source gives
// libraries with different sets of symbols; FAKE_IBDEV_HANGS gives one whose ibdev never returns.
// fakeCallLog / fakeClearCallLog let a test read the log.
#include <chrono>
#include <string>
#include <thread>

// A Windows DLL exports what is marked so; a shared object everything that is not hidden.
#ifdef _WIN32
#define FAKE_EXPORT __declspec(dllexport)
#else
#define FAKE_EXPORT
#endif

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

FAKE_EXPORT const char* fakeCallLog() {
    return callLog.c_str();
}
FAKE_EXPORT void fakeClearCallLog() {
    callLog.clear();
}

FAKE_EXPORT int ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) {
    record("ibdev" + arguments({boardIndex, pad, sad, tmo, eot, eos}));
#ifdef FAKE_IBDEV_HANGS
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
#endif
    return firstDescriptor;
}

#ifndef FAKE_WITHOUT_IBEOS
FAKE_EXPORT int ibeos(int ud, int eos) {
    return record("ibeos" + arguments({ud, eos}));
}
#endif

#ifndef FAKE_WITHOUT_IBTMO
FAKE_EXPORT int ibtmo(int ud, int tmo) {
    return record("ibtmo" + arguments({ud, tmo}));
}
#endif

FAKE_EXPORT int ibconfig(int ud, int option, int value) {
    return record("ibconfig" + arguments({ud, option, value}));
}

#ifndef FAKE_WITHOUT_IBSIC
FAKE_EXPORT int ibsic(int ud) {
    return record("ibsic" + arguments({ud}));
}
#endif

FAKE_EXPORT int ibonl(int ud, int online) {
    return record("ibonl" + arguments({ud, online}));
}

// The transfers only record the count: the fake never touches the caller's buffer.
FAKE_EXPORT int ibwrt(int ud, const void*, long count) {
    lastCount = count;
    return record("ibwrt" + arguments({ud, count}));
}

FAKE_EXPORT int ibrd(int ud, void*, long count) {
    lastCount = 0;
    return record("ibrd" + arguments({ud, count}));
}

#ifndef FAKE_WITHOUT_IBLN
FAKE_EXPORT int ibln(int ud, int pad, int sad, short* listener) {
    *listener = 1;
    return record("ibln" + arguments({ud, pad, sad}));
}
#endif

FAKE_EXPORT int ThreadIbsta() {
    return record("ThreadIbsta()");
}

FAKE_EXPORT int ThreadIberr() {
    record("ThreadIberr()");
    return 0;
}

#ifndef FAKE_WITHOUT_THREADIBCNTL
FAKE_EXPORT long ThreadIbcntl() {
    record("ThreadIbcntl()");
    return lastCount;
}
#endif

#ifndef FAKE_WITHOUT_THREADIBCNT
FAKE_EXPORT int ThreadIbcnt() {
    record("ThreadIbcnt()");
    return static_cast<int>(lastCount);
}
#endif

}  // extern "C"
