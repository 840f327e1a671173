#include "sim/bench.h"

#include <cstring>
#include <stdexcept>
#include <thread>

#include "sim/timeouts.h"

namespace sim {
namespace sta = gpib::sta;
namespace err = gpib::err;
using gpib::Call;

namespace {

constexpr int kBoardTimeoutCode = 13;  // 10 s, the board's timeout until it is set

// The last call's status of the calling thread, shared by every Bench of the thread.
CallStatus& threadStatus() {
    thread_local CallStatus status;
    return status;
}

CallStatus failed(int code) {
    return {sta::ERR, code, 0};
}

bool validTimeoutCode(int code) {
    return code >= 0 && code <= 17;
}

bool validSecondaryAddress(int sad) {
    return sad == 0 || (sad >= 0x60 && sad <= 0x7E);
}

std::string_view bytesOf(const void* buffer, long count) {
    if (buffer == nullptr || count <= 0) return {};
    return {static_cast<const char*>(buffer), static_cast<std::size_t>(count)};
}

}  // namespace

Bench::Bench(BenchOptions options)
    : options_(std::move(options)),
      faults_(options_.faults),
      board_{0, kBoardTimeoutCode, 0, false} {
    const auto fixedReply = [this](int address) -> std::optional<std::string> {
        const auto reply = options_.replies.find(address);
        if (reply == options_.replies.end()) return std::nullopt;
        return reply->second;
    };
    const auto place = [&](int address, std::unique_ptr<Module> module) {
        if (!devices_.try_emplace(address, std::move(module), fixedReply(address)).second)
            throw std::invalid_argument("two instruments at address " + std::to_string(address));
    };
    if (options_.zaqAddress) {
        auto zaq = std::make_unique<Zaq415>();
        zaq_ = zaq.get();
        place(*options_.zaqAddress, std::move(zaq));
    }
    if (options_.xdpAddress) {
        auto xdp = std::make_unique<Xdp926>();
        xdp_ = xdp.get();
        place(*options_.xdpAddress, std::move(xdp));
    }
    // A reply for an address where no instrument is makes a bare device there.
    for (const auto& [address, reply] : options_.replies)
        devices_.try_emplace(address, nullptr, reply);
}

void Bench::setCallObserver(std::function<void(const CallRecord& record)> observer) {
    std::lock_guard lock(mutex_);
    callObserver_ = std::move(observer);
}

std::vector<int> Bench::onlineDescriptors() const {
    std::lock_guard lock(mutex_);
    return descriptors_.openDescriptors();
}

int Bench::ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) {
    std::lock_guard lock(mutex_);
    int descriptor = -1;
    const CallStatus status = perform(
        Call::ibdev, [&] { return openDevice(boardIndex, pad, sad, tmo, eos, descriptor); });
    return report({Call::ibdev, {boardIndex, pad, sad, tmo, eot, eos}, {}, descriptor, status});
}

int Bench::ibeos(int ud, int eos) {
    std::lock_guard lock(mutex_);
    const CallStatus status = perform(Call::ibeos, [&] { return setEos(ud, eos); });
    return report({Call::ibeos, {ud, eos}, {}, status.ibsta, status});
}

int Bench::ibtmo(int ud, int tmo) {
    std::lock_guard lock(mutex_);
    const CallStatus status = perform(Call::ibtmo, [&] { return setTimeout(ud, tmo); });
    return report({Call::ibtmo, {ud, tmo}, {}, status.ibsta, status});
}

int Bench::ibconfig(int ud, int option, int value) {
    std::lock_guard lock(mutex_);
    const CallStatus status = perform(Call::ibconfig, [&] { return configure(ud, option, value); });
    return report({Call::ibconfig, {ud, option, value}, {}, status.ibsta, status});
}

int Bench::ibsic(int ud) {
    std::lock_guard lock(mutex_);
    const CallStatus status = perform(Call::ibsic, [&] { return clearInterface(ud); });
    return report({Call::ibsic, {ud}, {}, status.ibsta, status});
}

int Bench::ibonl(int ud, int online) {
    std::lock_guard lock(mutex_);
    const CallStatus status = perform(Call::ibonl, [&] { return setOnline(ud, online); });
    return report({Call::ibonl, {ud, online}, {}, status.ibsta, status});
}

int Bench::ibwrt(int ud, const void* buffer, long count) {
    std::lock_guard lock(mutex_);
    const CallStatus status = perform(Call::ibwrt, [&] { return write(ud, buffer, count); });
    return report(
        {Call::ibwrt, {ud, count}, std::string(bytesOf(buffer, count)), status.ibsta, status});
}

int Bench::ibrd(int ud, void* buffer, long count) {
    std::lock_guard lock(mutex_);
    const CallStatus status = perform(Call::ibrd, [&] { return read(ud, buffer, count); });
    return report({Call::ibrd,
                   {ud, count},
                   std::string(bytesOf(buffer, status.ibcntl)),
                   status.ibsta,
                   status});
}

std::optional<int> Bench::ibln(int ud, int pad, int sad, short* listener) {
    std::lock_guard lock(mutex_);
    const CallStatus status =
        perform(Call::ibln, [&] { return findListener(ud, pad, sad, listener); });
    return report({Call::ibln,
                   {ud, pad, sad, listener != nullptr ? *listener : 0},
                   {},
                   status.ibsta,
                   status});
}

int Bench::ibsta() const {
    return threadStatus().ibsta;
}
int Bench::iberr() const {
    return threadStatus().iberr;
}
long Bench::ibcntl() const {
    return threadStatus().ibcntl;
}

CallStatus Bench::perform(Call call, const std::function<CallStatus()>& body) {
    const FaultPlan::Verdict verdict = faults_.nextCall(call);
    CallStatus status;
    if (verdict.errorCode) {
        status = {sta::ERR | sta::CMPL, *verdict.errorCode, 0};
        if (*verdict.errorCode == err::EABO) status.ibsta |= sta::TIMO;
    } else {
        status = body();
    }
    if (verdict.addTimo) status.ibsta |= sta::TIMO;
    threadStatus() = status;
    return status;
}

int Bench::report(CallRecord record) {
    if (callObserver_) callObserver_(record);
    return record.returned;
}

CallStatus Bench::openDevice(int boardIndex, int pad, int sad, int tmo, int eos, int& descriptor) {
    if (boardIndex != 0) return failed(err::ENEB);
    if (pad < 0 || pad > gpib::kHighestAddress || !validSecondaryAddress(sad) ||
        !validTimeoutCode(tmo))
        return failed(err::EARG);
    // eot is not kept: every write ends with EOI on its last byte.
    const std::optional<int> ud =
        descriptors_.open({pad, tmo, static_cast<char>(eos & 0xFF), (eos & gpib::REOS) != 0});
    if (!ud) return failed(err::EDVR);
    descriptor = *ud;
    return done(*ud);
}

CallStatus Bench::setEos(int ud, int eos) {
    DescriptorSettings* settings = settingsFor(ud);
    if (!settings) return failed(err::EDVR);
    settings->eosChar = static_cast<char>(eos & 0xFF);
    settings->readEos = (eos & gpib::REOS) != 0;
    return done(ud);
}

CallStatus Bench::setTimeout(int ud, int tmo) {
    DescriptorSettings* settings = settingsFor(ud);
    if (!settings) return failed(err::EDVR);
    if (!validTimeoutCode(tmo)) return failed(err::EARG);
    settings->timeoutCode = tmo;
    return done(ud);
}

CallStatus Bench::configure(int ud, int option, int value) {
    DescriptorSettings* settings = settingsFor(ud);
    if (!settings) return failed(err::EDVR);
    switch (option) {
        case gpib::cfg::TMO:
            if (!validTimeoutCode(value)) return failed(err::EARG);
            settings->timeoutCode = value;
            break;
        case gpib::cfg::EOSrd:
            settings->readEos = value != 0;
            break;
        case gpib::cfg::EOS:
            settings->eosChar = static_cast<char>(value & 0xFF);
            break;
        case gpib::cfg::READDR:
        case gpib::cfg::AUTOPOLL:
        case gpib::cfg::EOSwrt:
            // Accepted without effect: the bench addresses every transfer, never polls, and ends
            // every write with EOI on its last byte.
            break;
        default:
            return failed(err::EARG);
    }
    return done(ud);
}

CallStatus Bench::clearInterface(int ud) {
    if (ud == kBoard) {
        controllerInCharge_ = true;
        return done(ud);
    }
    return failed(settingsFor(ud) ? err::EARG : err::EDVR);
}

CallStatus Bench::setOnline(int ud, int online) {
    if (!settingsFor(ud)) return failed(err::EDVR);
    if (online == 0) {
        if (ud == kBoard) return failed(err::EARG);  // the board stays for the whole run
        descriptors_.close(ud);
    }
    return done(ud);
}

CallStatus Bench::write(int ud, const void* buffer, long count) {
    if (!settingsFor(ud)) return failed(err::EDVR);
    if (count < 0 || (buffer == nullptr && count > 0)) return failed(err::EARG);
    BusDevice* device = deviceFor(ud);
    if (!device) return {sta::ERR | sta::CMPL, err::ENOL, 0};
    spend(transferDuration(count));
    device->listen(bytesOf(buffer, count));
    return done(ud, count);
}

CallStatus Bench::read(int ud, void* buffer, long count) {
    const DescriptorSettings* settings = settingsFor(ud);
    if (!settings) return failed(err::EDVR);
    if (count < 0 || (buffer == nullptr && count > 0)) return failed(err::EARG);
    if (count == 0) return done(ud);
    BusDevice* device = deviceFor(ud);
    const std::optional<BusDevice::Talk> talk =
        device ? device->talk(static_cast<std::size_t>(count),
                              settings->readEos ? std::optional(settings->eosChar) : std::nullopt)
               : std::nullopt;
    if (!talk) {
        spend(timeoutDuration(settings->timeoutCode));
        return {sta::ERR | sta::TIMO | sta::CMPL, err::EABO, 0};
    }
    std::memcpy(buffer, talk->bytes.data(), talk->bytes.size());
    const long received = static_cast<long>(talk->bytes.size());
    spend(transferDuration(received));
    CallStatus status = done(ud, received);
    if (talk->end) status.ibsta |= sta::END;
    return status;
}

CallStatus Bench::findListener(int ud, int pad, int sad, short* listener) {
    if (!settingsFor(ud)) return failed(err::EDVR);
    if (listener == nullptr || pad < 0 || pad > gpib::kHighestAddress ||
        !(sad == -1 || validSecondaryAddress(sad)))
        return failed(err::EARG);
    *listener = (sad <= 0 && devices_.contains(pad)) ? 1 : 0;
    return done(ud);
}

DescriptorSettings* Bench::settingsFor(int ud) {
    return ud == kBoard ? &board_ : descriptors_.find(ud);
}

BusDevice* Bench::deviceFor(int ud) {
    const DescriptorSettings* settings = ud == kBoard ? nullptr : descriptors_.find(ud);
    if (!settings) return nullptr;
    const auto device = devices_.find(settings->pad);
    return device == devices_.end() ? nullptr : &device->second;
}

CallStatus Bench::done(int ud, long count) const {
    CallStatus status{sta::CMPL, 0, count};
    if (ud == kBoard && controllerInCharge_) status.ibsta |= sta::CIC | sta::ATN;
    return status;
}

void Bench::spend(std::chrono::microseconds busTime) const {
    if (options_.realTime) std::this_thread::sleep_for(busTime);
}

}  // namespace sim
