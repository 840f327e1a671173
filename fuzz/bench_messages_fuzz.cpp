// Plays an arbitrary sequence of driver calls on a simulated bench: messages of any bytes written
// to the instruments, reads with any count into buffers of exactly that size, end-of-string
// changes, devices taken offline and opened again. Each buffer is a heap block of its own size, so
// the address sanitizer sees any access past it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/input_bytes.h"
#include "gpib/driver.h"
#include "gpib/trace_line.h"
#include "sim/bench.h"
#include "tests/support/bench_calls.h"

namespace {

// The addresses the calls go to: both instruments, a bare device with a fixed reply, and one
// where nothing listens.
constexpr int kAddresses[] = {1, 2, 3, 4};

void checkStatus(const sim::Bench& bench, int returned) {
    check(returned == bench.ibsta(), "a call returns the status it leaves");
}

void Write(sim::Bench& bench, int ud, InputBytes& input) {
    const std::vector<uint8_t> text = input.bytes(input.byte());
    const auto message = std::make_unique<char[]>(text.size());
    if (!text.empty()) std::memcpy(message.get(), text.data(), text.size());
    const int status =
        test_support::writeText(bench, ud, {text.empty() ? nullptr : message.get(), text.size()});
    checkStatus(bench, status);
    if ((status & gpib::sta::ERR) == 0)
        check(bench.ibcntl() == static_cast<long>(text.size()), "a write moves the whole message");
}

void Read(sim::Bench& bench, int ud, InputBytes& input) {
    const long count = input.word();
    const size_t room = count > 0 ? static_cast<size_t>(count) : 0;
    const auto buffer = std::make_unique<char[]>(room);
    const int status = bench.ibrd(ud, room == 0 ? nullptr : buffer.get(), count);
    checkStatus(bench, status);
    // After EDVR, ibcntl holds the system's errno instead of a count.
    const bool systemError = (status & gpib::sta::ERR) != 0 && bench.iberr() == gpib::err::EDVR;
    check(systemError || (bench.ibcntl() >= 0 && bench.ibcntl() <= static_cast<long>(room)),
          "a read moves at most its count");
}

void checkInstruments(const sim::Bench& bench) {
    check(bench.xdp()->outputByte() >= 0 && bench.xdp()->outputByte() <= 0xFF,
          "the output byte is a byte");
    const sim::Module* modules[] = {bench.zaq(), bench.xdp()};
    for (const sim::Module* module : modules)
        check((module->statusRegister() & ~sim::Module::kCommandError) == 0,
              "only the command-error bit is ever set");
    // A voltage is only taken inside its channel's range, and no range reaches past 10240 mV.
    for (int channel = 0; channel < sim::Zaq415::kChannels; ++channel)
        check(std::fabs(bench.zaq()->outputMillivolts(channel)) <= 10240.0,
              "an output voltage lies inside a range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputBytes input(data, size);
    sim::BenchOptions options;
    const std::vector<uint8_t> fixed = input.bytes(input.byte() % 8);
    options.replies[3] = std::string(fixed.begin(), fixed.end());
    sim::Bench bench(options);
    std::optional<gpib::CallRecord> lastCall;
    bench.setCallObserver([&lastCall](const gpib::CallRecord& call) { lastCall = call; });

    int descriptors[std::size(kAddresses)] = {};
    for (size_t i = 0; i < std::size(kAddresses); ++i)
        descriptors[i] = test_support::openDevice(bench, kAddresses[i]);

    while (!input.empty()) {
        const uint8_t step = input.byte();
        lastCall.reset();
        int& ud = descriptors[(step >> 4) % std::size(kAddresses)];
        switch (step & 0x0F) {
            case 0:
                checkStatus(bench, bench.ibeos(ud, input.word()));
                break;
            case 1:
                checkStatus(bench, bench.ibconfig(ud, gpib::cfg::EOSrd, input.byte() & 1));
                break;
            case 2:
                checkStatus(bench, bench.ibonl(ud, 0));
                break;
            case 3:
                ud = test_support::openDevice(bench,
                                              kAddresses[(step >> 4) % std::size(kAddresses)]);
                break;
            case 4:
            case 5:
            case 6:
                Read(bench, ud, input);
                break;
            default:
                Write(bench, ud, input);
                break;
        }
        check(lastCall.has_value(), "every call leaves a record");
        check(lastCall->status == gpib::CallStatus{bench.ibsta(), bench.iberr(), bench.ibcntl()},
              "a call's record holds the status it left");
        const bool systemError =
            (bench.ibsta() & gpib::sta::ERR) != 0 && bench.iberr() == gpib::err::EDVR;
        check(lastCall->call != gpib::Call::ibrd || systemError ||
                  static_cast<long>(lastCall->bytes.size()) == bench.ibcntl(),
              "a read's record holds the bytes it delivered");
        check(!gpib::callText(*lastCall).empty(), "every record has a trace line");
        checkInstruments(bench);
    }
    return 0;
}
