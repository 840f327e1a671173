#include "gpib/tracing_driver.h"

#include <string>

namespace gpib {

namespace {

// The bytes at buffer, none when it is null or the count is not positive.
std::string bytesAt(const void* buffer, long count) {
    if (buffer == nullptr || count <= 0) return {};
    return {static_cast<const char*>(buffer), static_cast<std::size_t>(count)};
}

}  // namespace

int TracingDriver::traced(Call call, std::vector<long> arguments, const std::function<int()>& run,
                          const MovedBytes& moved) {
    const TraceWriter::Clock::time_point started = TraceWriter::Clock::now();
    const int returned = run();
    const TraceWriter::Clock::time_point ended = TraceWriter::Clock::now();
    const CallStatus status{driver_.ibsta(), driver_.iberr(), driver_.ibcntl()};
    trace_.write(
        {call, std::move(arguments), moved ? moved(status) : std::string(), returned, status},
        started, ended);
    return returned;
}

int TracingDriver::ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) {
    return traced(Call::ibdev, {boardIndex, pad, sad, tmo, eot, eos},
                  [&] { return driver_.ibdev(boardIndex, pad, sad, tmo, eot, eos); });
}

int TracingDriver::ibeos(int ud, int eos) {
    return traced(Call::ibeos, {ud, eos}, [&] { return driver_.ibeos(ud, eos); });
}

int TracingDriver::ibtmo(int ud, int tmo) {
    return traced(Call::ibtmo, {ud, tmo}, [&] { return driver_.ibtmo(ud, tmo); });
}

int TracingDriver::ibconfig(int ud, int option, int value) {
    return traced(Call::ibconfig, {ud, option, value},
                  [&] { return driver_.ibconfig(ud, option, value); });
}

int TracingDriver::ibsic(int ud) {
    return traced(Call::ibsic, {ud}, [&] { return driver_.ibsic(ud); });
}

int TracingDriver::ibonl(int ud, int online) {
    return traced(Call::ibonl, {ud, online}, [&] { return driver_.ibonl(ud, online); });
}

int TracingDriver::ibwrt(int ud, const void* buffer, long count) {
    return traced(
        Call::ibwrt, {ud, count}, [&] { return driver_.ibwrt(ud, buffer, count); },
        [&](const CallStatus&) { return bytesAt(buffer, count); });
}

int TracingDriver::ibrd(int ud, void* buffer, long count) {
    // What arrived: ibcntl bytes, never more than the buffer holds.
    return traced(
        Call::ibrd, {ud, count}, [&] { return driver_.ibrd(ud, buffer, count); },
        [&](const CallStatus& status) {
            return bytesAt(buffer, status.ibcntl < count ? status.ibcntl : count);
        });
}

std::optional<int> TracingDriver::tracedOptional(Call call, std::vector<long> arguments,
                                                 const std::function<std::optional<int>()>& run,
                                                 const std::function<long()>& stored) {
    const TraceWriter::Clock::time_point started = TraceWriter::Clock::now();
    const std::optional<int> result = run();
    const TraceWriter::Clock::time_point ended = TraceWriter::Clock::now();
    if (!result) return std::nullopt;
    const CallStatus status{driver_.ibsta(), driver_.iberr(), driver_.ibcntl()};
    if (stored) arguments.push_back((status.ibsta & sta::ERR) ? 0 : stored());
    trace_.write({call, std::move(arguments), {}, *result, status}, started, ended);
    return result;
}

std::optional<int> TracingDriver::ibln(int ud, int pad, int sad, short* listener) {
    return tracedOptional(
        Call::ibln, {ud, pad, sad}, [&] { return driver_.ibln(ud, pad, sad, listener); },
        [&] { return listener != nullptr ? long{*listener} : 0L; });
}

std::optional<int> TracingDriver::ibrsp(int ud, char* statusByte) {
    return tracedOptional(
        Call::ibrsp, {ud}, [&] { return driver_.ibrsp(ud, statusByte); },
        [&] { return statusByte != nullptr ? long{static_cast<unsigned char>(*statusByte)} : 0L; });
}

std::optional<int> TracingDriver::ibclr(int ud) {
    return tracedOptional(Call::ibclr, {ud}, [&] { return driver_.ibclr(ud); });
}

std::optional<int> TracingDriver::ibwait(int ud, int mask) {
    return tracedOptional(Call::ibwait, {ud, mask}, [&] { return driver_.ibwait(ud, mask); });
}

}  // namespace gpib
