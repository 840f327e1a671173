// The bench exported with the driver's C entry points, as libgpib-sim.so. One bench serves the
// whole process; it is built at the first call from the words in GPIB_SIM_OPTIONS.
#include <cstdlib>
#include <iostream>

#include "sim/bench.h"
#include "sim/option_words.h"

namespace {

[[noreturn]] void refuse(const std::string& message) {
    std::cerr << "GPIB_SIM_OPTIONS: " << message << std::endl;
    std::exit(2);
}

sim::BenchOptions optionsFromEnvironment() {
    const char* text = std::getenv("GPIB_SIM_OPTIONS");
    if (text == nullptr) return {};
    const std::optional<std::vector<std::string>> words = sim::splitOptionWords(text);
    if (!words) refuse("unclosed quote");
    const sim::ParsedOptions parsed = sim::parseBenchOptions(*words);
    if (!parsed.error.empty()) refuse(parsed.error);
    if (parsed.help) {
        std::cout << sim::benchUsage();
        std::exit(0);
    }
    return parsed.options;
}

sim::Bench& bench() {
    static sim::Bench instance(optionsFromEnvironment());
    return instance;
}

}  // namespace

#ifdef _WIN32
#define GPIB_SIM_EXPORT extern "C" __declspec(dllexport)
#else
#define GPIB_SIM_EXPORT extern "C" [[gnu::visibility("default")]]
#endif

GPIB_SIM_EXPORT int ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) {
    return bench().ibdev(boardIndex, pad, sad, tmo, eot, eos);
}
GPIB_SIM_EXPORT int ibeos(int ud, int eos) {
    return bench().ibeos(ud, eos);
}
GPIB_SIM_EXPORT int ibtmo(int ud, int tmo) {
    return bench().ibtmo(ud, tmo);
}
GPIB_SIM_EXPORT int ibconfig(int ud, int option, int value) {
    return bench().ibconfig(ud, option, value);
}
GPIB_SIM_EXPORT int ibsic(int ud) {
    return bench().ibsic(ud);
}
GPIB_SIM_EXPORT int ibonl(int ud, int online) {
    return bench().ibonl(ud, online);
}
GPIB_SIM_EXPORT int ibwrt(int ud, const void* buffer, long count) {
    return bench().ibwrt(ud, buffer, count);
}
GPIB_SIM_EXPORT int ibrd(int ud, void* buffer, long count) {
    return bench().ibrd(ud, buffer, count);
}
GPIB_SIM_EXPORT int ThreadIbsta(void) {
    return bench().ibsta();
}
GPIB_SIM_EXPORT int ThreadIberr(void) {
    return bench().iberr();
}
GPIB_SIM_EXPORT long ThreadIbcntl(void) {
    return bench().ibcntl();
}
