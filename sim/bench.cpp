/*
 * Answers GPIB driver calls from a model of a board and the devices on its bus. perform() takes
 * the lock, asks the fault plan about the call, and either fails it outright or lets answer() hand
 * it to the private method for that call. Those methods check the descriptor and arguments, act on
 * a BusDevice found by primary address, and return a CallStatus, which complete() puts into the
 * record. The private methods take no lock themselves and rely on perform() holding it.
 */
#include "sim/bench.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "sim/timeouts.h"

namespace sim {
namespace sta = gpib::sta;
namespace err = gpib::err;
using gpib::Call;

namespace {

constexpr int kBoardTimeoutCode = 13;  // 10 s, the board's timeout until it is set

// For calls refused before anything happens on the bus, hence no CMPL. Failures on the bus itself,
// such as ENOL for no listener or EABO for a timeout, build their own status with CMPL.
CallStatus failed(int code) {
    return {sta::ERR, code, 0};
}

bool validTimeoutCode(int code) {
    return code >= 0 && code <= 17;
}

// 0 means no secondary address; a real one lies in 0x60 to 0x7E, that is 96 to 126.
bool validSecondaryAddress(int sad) {
    return sad == 0 || (sad >= 0x60 && sad <= 0x7E);
}

}  // namespace

// The order matters: instruments are placed first, then bare devices for the remaining replies,
// and service requests last, since they need their device to exist. The faults are read from
// options_, not from the parameter, which has been moved from by then; options_ must therefore
// stay declared before faults_.
Bench::Bench(BenchOptions options)
    : options_(std::move(options)),
      faults_(options_.faults),
      board_{0, kBoardTimeoutCode, 0, false} {
    // Gives an instrument the reply planned for its own address. The later loop over the replies
    // then finds that address taken, and its try_emplace leaves the instrument in place.
    const auto fixedReply = [this](int address) -> std::optional<std::string> {
        const auto reply = options_.replies.find(address);
        if (reply == options_.replies.end()) return std::nullopt;
        return reply->second;
    };
    const auto place = [&](int address, std::unique_ptr<Module> module) {
        // try_emplace reports false when the address is already occupied, which is how two
        // instruments at one address are noticed.
        if (!devices_.try_emplace(address, std::move(module), fixedReply(address)).second)
            throw std::invalid_argument("two instruments at address " + std::to_string(address));
    };
    if (options_.zaqAddress) {
        auto zaq = std::make_unique<Zaq415>();
        // The plain pointer is taken before ownership moves on; moving a unique_ptr does not move
        // the object it points to.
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
    for (const ServiceRequest& request : options_.serviceRequests) {
        const auto device = devices_.find(request.address);
        if (device == devices_.end())
            throw std::invalid_argument("no device at address " + std::to_string(request.address) +
                                        " to request service");
        device->second.requestServiceAfter(request.afterMessages);
    }
}

std::vector<int> Bench::onlineDescriptors() const {
    std::lock_guard lock(mutex_);
    return descriptors_.openDescriptors();
}

// The lock is held for the whole call, including any real-time sleep, so calls from several
// threads are answered one after another.
bool Bench::perform(CallRecord& record) {
    std::lock_guard lock(mutex_);
    const FaultPlan::Verdict verdict = faults_.nextCall(record.call);
    // A call struck by an error code never reaches answer(), so it changes no descriptor or
    // device. EABO is the timeout error, so TIMO goes with it.
    if (verdict.errorCode) {
        CallStatus status{sta::ERR | sta::CMPL, *verdict.errorCode, 0};
        if (*verdict.errorCode == err::EABO) status.ibsta |= sta::TIMO;
        complete(record, status);
        // ibdev returns a descriptor rather than a status, and -1 is its sign of failure.
        if (record.call == Call::ibdev) record.returned = -1;
    } else {
        answer(record);
    }
    // Here the call has already had its effect; only its status changes. The returned value has to
    // follow ibsta, except for ibdev, whose descriptor must survive.
    if (verdict.addTimo) {
        record.status.ibsta |= sta::TIMO;
        if (record.call != Call::ibdev) record.returned = record.status.ibsta;
    }
    return true;
}

// Arguments are taken by position, so the record must carry them in the order of the driver call.
// Results that the driver hands back through a pointer, the listener flag of ibln and the status
// byte of ibrsp, are appended after the inputs, as 0 when the call fails.
void Bench::answer(CallRecord& record) {
    const std::vector<long>& a = record.arguments;
    const auto at = [&a](std::size_t i) { return static_cast<int>(a[i]); };
    switch (record.call) {
        case Call::ibdev: {
            int descriptor = -1;
            // Argument 4, eot, is passed over. The descriptor stays -1 unless openDevice()
            // succeeds.
            complete(record, openDevice(at(0), at(1), at(2), at(3), at(5), descriptor));
            record.returned = descriptor;
            return;
        }
        case Call::ibeos:
            return complete(record, setEos(at(0), at(1)));
        case Call::ibtmo:
            return complete(record, setTimeout(at(0), at(1)));
        case Call::ibconfig:
            return complete(record, configure(at(0), at(1), at(2)));
        case Call::ibsic:
            return complete(record, clearInterface(at(0)));
        case Call::ibonl:
            return complete(record, setOnline(at(0), at(1)));
        case Call::ibwrt:
            // The count is taken as the long it is, because at() would narrow it to int.
            return complete(record, write(at(0), record.bytes, a[1]));
        case Call::ibrd:
            return complete(record, read(at(0), a[1], record.bytes));
        case Call::ibln: {
            long listener = 0;
            complete(record, findListener(at(0), at(1), at(2), listener));
            record.arguments.push_back(listener);
            return;
        }
        case Call::ibrsp: {
            long statusByte = 0;
            complete(record, serialPoll(at(0), statusByte));
            record.arguments.push_back(statusByte);
            return;
        }
        case Call::ibclr:
            return complete(record, clearDevice(at(0)));
        case Call::ibwait:
            return complete(record, waitFor(at(0), at(1)));
    }
}

// Only board index 0 exists. The eos word holds two things: its low byte is the end character and
// the REOS bit says whether reads stop at it, so REOS | 0x0A gives '\n' with readEos true.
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

// Unlike setEos(), which replaces the character and the read flag together, EOS here changes only
// the character and EOSrd only the flag.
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

// Only the board can send interface clear: an open device descriptor gets EARG, an unknown one
// EDVR. The flag is set before done(), so this call's own status already shows CIC and ATN, and it
// then stays set.
CallStatus Bench::clearInterface(int ud) {
    if (ud == kBoard) {
        controllerInCharge_ = true;
        return done(ud);
    }
    return failed(settingsFor(ud) ? err::EARG : err::EDVR);
}

// A nonzero value on an open descriptor succeeds and changes nothing.
CallStatus Bench::setOnline(int ud, int online) {
    if (!settingsFor(ud)) return failed(err::EDVR);
    if (online == 0) {
        if (ud == kBoard) return failed(err::EARG);  // the board stays for the whole run
        descriptors_.close(ud);
    }
    return done(ud);
}

// The board's own descriptor has no device behind it, so writing to it ends with ENOL, like
// writing to an empty address.
CallStatus Bench::write(int ud, const std::string& bytes, long count) {
    if (!settingsFor(ud)) return failed(err::EDVR);
    if (count < 0) return failed(err::EARG);
    BusDevice* device = deviceFor(ud);
    if (!device) return {sta::ERR | sta::CMPL, err::ENOL, 0};
    spend(transferDuration(count));
    device->listen(bytes);
    return done(ud, count);
}

CallStatus Bench::read(int ud, long count, std::string& delivered) {
    const DescriptorSettings* settings = settingsFor(ud);
    if (!settings) return failed(err::EDVR);
    if (count < 0) return failed(err::EARG);
    // A read of nothing succeeds without asking the device to talk, so it cannot time out.
    if (count == 0) return done(ud);
    BusDevice* device = deviceFor(ud);
    // The end character is passed on only when readEos is set; otherwise the device gets none to
    // stop at.
    const std::optional<BusDevice::Talk> talk =
        device ? device->talk(static_cast<std::size_t>(count),
                              settings->readEos ? std::optional(settings->eosChar) : std::nullopt)
               : std::nullopt;
    // No device and a device with nothing to say look the same to the caller: the read runs into
    // the descriptor's timeout.
    if (!talk) {
        spend(timeoutDuration(settings->timeoutCode));
        return {sta::ERR | sta::TIMO | sta::CMPL, err::EABO, 0};
    }
    delivered = talk->bytes;
    const long received = static_cast<long>(delivered.size());
    // The time depends on what was really sent, not on the count asked for, so it is spent after
    // the talk.
    spend(transferDuration(received));
    CallStatus status = done(ud, received);
    if (talk->end) status.ibsta |= sta::END;
    return status;
}

CallStatus Bench::findListener(int ud, int pad, int sad, long& listener) {
    if (!settingsFor(ud)) return failed(err::EDVR);
    if (pad < 0 || pad > gpib::kHighestAddress || !(sad == -1 || validSecondaryAddress(sad)))
        return failed(err::EARG);
    // Devices here have no secondary address. With a device at 2, sad 0 or -1 finds it, while sad
    // 0x60 reports no listener.
    listener = (sad <= 0 && devices_.contains(pad)) ? 1 : 0;
    return done(ud);
}

CallStatus Bench::serialPoll(int ud, long& statusByte) {
    if (!settingsFor(ud)) return failed(err::EDVR);
    if (ud == kBoard) return failed(err::EARG);
    BusDevice* device = deviceFor(ud);
    if (!device) {
        // Nobody answers the poll: it ends with the descriptor's timeout.
        spend(timeoutDuration(settingsFor(ud)->timeoutCode));
        return {sta::ERR | sta::TIMO | sta::CMPL, err::EABO, 0};
    }
    statusByte = device->serialPoll();
    return done(ud);
}

CallStatus Bench::clearDevice(int ud) {
    if (!settingsFor(ud)) return failed(err::EDVR);
    if (ud == kBoard) return failed(err::EARG);
    BusDevice* device = deviceFor(ud);
    if (!device) return {sta::ERR | sta::CMPL, err::ENOL, 0};
    device->clear();
    return done(ud);
}

// Nothing can change during the wait, as perform() holds the lock, so the outcome is settled at
// once. On the board, SRQI | TIMO returns immediately if a device requests service; otherwise the
// timeout is spent and TIMO is added.
CallStatus Bench::waitFor(int ud, int mask) {
    const DescriptorSettings* settings = settingsFor(ud);
    if (!settings) return failed(err::EDVR);
    // Board 0 waits for SRQI; a device for RQS, which the bench never sets without a poll.
    const int waitable = ud == kBoard ? (sta::SRQI | sta::TIMO | sta::CMPL | sta::CIC | sta::ATN)
                                      : (sta::RQS | sta::TIMO | sta::CMPL);
    if ((mask & ~waitable) != 0) return failed(err::EARG);
    CallStatus status = done(ud);
    // An empty mask just reports the present status. done() always sets CMPL, so a mask with CMPL
    // returns here too.
    if (mask == 0 || (status.ibsta & mask & ~sta::TIMO) != 0) return status;
    if ((mask & sta::TIMO) == 0) return failed(err::EARG);  // nothing would ever end the wait
    spend(timeoutDuration(settings->timeoutCode));
    status.ibsta |= sta::TIMO;
    return status;
}

DescriptorSettings* Bench::settingsFor(int ud) {
    return ud == kBoard ? &board_ : descriptors_.find(ud);
}

// devices_ is filled only by the constructor, so the pointer stays good for the life of the bench.
BusDevice* Bench::deviceFor(int ud) {
    const DescriptorSettings* settings = ud == kBoard ? nullptr : descriptors_.find(ud);
    if (!settings) return nullptr;
    const auto device = devices_.find(settings->pad);
    return device == devices_.end() ? nullptr : &device->second;
}

bool Bench::serviceRequested() const {
    return std::any_of(devices_.begin(), devices_.end(),
                       [](const auto& device) { return device.second.requestsService(); });
}

// Reads the state as it is now, so call it after the effect that the status should show.
CallStatus Bench::done(int ud, long count) const {
    CallStatus status{sta::CMPL, 0, count};
    if (ud == kBoard && controllerInCharge_) status.ibsta |= sta::CIC | sta::ATN;
    if (ud == kBoard && serviceRequested()) status.ibsta |= sta::SRQI;
    return status;
}

// Without realTime no time passes, but the statuses, timeouts included, are the same.
void Bench::spend(std::chrono::microseconds busTime) const {
    if (options_.realTime) std::this_thread::sleep_for(busTime);
}

}  // namespace sim
