/*
 * Answers driver calls from a simulated GPIB bus with one board, its descriptors and the devices
 * the options place on it. perform() takes mutex_, asks the fault plan, and then dispatches
 * through answer() to the helpers for each call. These put command bytes through sendCommand(),
 * which keeps the talker and listeners, and data through sendData() and readFromTalker(), which
 * use them, so addressing must come before data. waitUntil() releases the lock while it waits,
 * which lets another thread steer the bench or stop the call. The change observer is told after
 * mutex_ is released.
 */
#include "sim/bench.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <thread>

#include "gpib/timeout_codes.h"
#include "sim/transfer_time.h"

namespace sim {
namespace sta = gpib::sta;
namespace err = gpib::err;
namespace cfg = gpib::cfg;
using gpib::Call;
using gpib::Scope;

namespace {

// The board's timeout until it is set.
constexpr int kBoardTimeoutCode = gpib::timeoutCode(std::chrono::seconds(10));
constexpr int kBadDescriptor = EBADF;  // ibcntl of EDVR: the errno of a descriptor not open
constexpr int kNoSuchName = ENODEV;    // ibcntl of an ibfind that finds nothing

// Command bytes (sent with ATN asserted).
namespace command {
// LAD, TAD and SAD are bases to which an address is added: listen address 2 is 0x22 and talk
// address 2 is 0x42. UNL and UNT are the bases plus 31, which is why 30 is the highest address.
// Secondary addresses are kept as the whole byte, 0x60 and up, not as 0 to 30.
constexpr unsigned char GTL = 0x01, SDC = 0x04, GET = 0x08, TCT = 0x09, LLO = 0x11, DCL = 0x14,
                        SPE = 0x18, SPD = 0x19, LAD = 0x20, UNL = 0x3F, TAD = 0x40, UNT = 0x5F,
                        SAD = 0x60;
}

// 488.2 end modes of a send, and a receive's end at EOI only.
constexpr int kNullEnd = 0, kNewLineEnd = 1, kDataEnd = 2;
// Lies just above the byte range, so it cannot be mistaken for an end-of-string byte, 0 to 0xFF,
// in the same argument.
constexpr int kStopAtEnd = 0x100;

// iblines: the lines the bench reports (all of them valid), and the asserted ones.
constexpr int kAllLinesValid = 0xFF;
// The low byte says which lines can be read and the high byte which are asserted. With remote
// enable and attention the value is 0x50FF.
constexpr int kBusRen = 0x1000, kBusSrq = 0x2000, kBusAtn = 0x4000;

// The longest file ibwrtf sends.
constexpr long kLongestFile = 16L << 20;

// A serial poll nobody answered.
constexpr CallStatus kPollTimedOut{sta::ERR | sta::TIMO | sta::CMPL, err::EABO, 0};

// Sets ERR without CMPL. For a call on an open descriptor withLiveStatus() adds the live bits
// later, so callers here need not.
CallStatus failed(int code, long count = 0) {
    return {sta::ERR, code, count};
}

bool validTimeoutCode(int code) {
    return code >= 0 && code <= gpib::kLongestTimeoutCode;
}

// 0 means no secondary address; otherwise the value is the command byte itself, 96 to 126.
bool validSecondaryAddress(int sad) {
    return sad == 0 || (sad >= 0x60 && sad <= 0x7E);
}

bool validPrimaryAddress(int pad) {
    return pad >= 0 && pad <= gpib::kHighestAddress;
}

// A 488.2 address as primary and secondary address; nullopt when out of range.
std::optional<std::pair<int, int>> placeOf(long address) {
    // The primary address is in the low byte and the secondary in the next: 0x6002 gives primary 2
    // and secondary 0x60. Higher bits are ignored.
    const int pad = static_cast<int>(address & 0xFF);
    const int sad = static_cast<int>((address >> 8) & 0xFF);
    if (!validPrimaryAddress(pad) || !validSecondaryAddress(sad)) return std::nullopt;
    return std::pair{pad, sad};
}

// Where an ibconfig option applies, and the values it takes.
struct OptionRule {
    // An option that applies to neither the descriptor's kind nor the value's range is refused by
    // configure(); ask() uses only the board and device flags.
    int option;
    bool board;
    bool device;
    int lowest;
    int highest;
};
// An upper limit of 1 << 30 stands for an option without a real upper limit, while negative values
// are still refused. SAD's range is wider than what is valid, because one range cannot express 0
// or 0x60 to 0x7E; configure() checks the gap itself.
constexpr OptionRule kOptionRules[] = {
    {cfg::PAD, true, true, 0, gpib::kHighestAddress},
    {cfg::SAD, true, true, 0, 0x7E},
    {cfg::TMO, true, true, 0, gpib::kLongestTimeoutCode},
    {cfg::EOT, true, true, 0, 1 << 30},
    {cfg::PPC, true, true, 0, 0xFF},
    {cfg::READDR, false, true, 0, 1 << 30},
    {cfg::AUTOPOLL, true, false, 0, 1 << 30},
    {cfg::CICPROT, true, false, 0, 1 << 30},
    {cfg::SC, true, false, 0, 1 << 30},
    {cfg::SRE, true, false, 0, 1 << 30},
    {cfg::EOSrd, true, true, 0, 1 << 30},
    {cfg::EOSwrt, true, true, 0, 1 << 30},
    {cfg::EOScmp, true, true, 0, 1 << 30},
    {cfg::EOSchar, true, true, 0, 0xFF},
    {cfg::PP2, true, false, 0, 1 << 30},
    {cfg::TIMING, true, false, 1, 3},
    {cfg::ReadAdjust, true, true, 0, 1 << 30},
    {cfg::WriteAdjust, true, true, 0, 1 << 30},
    {cfg::EventQueue, true, false, 0, 1 << 30},
    {cfg::SPollBit, true, false, 0, 1 << 30},
    {cfg::SendLLO, true, false, 0, 1 << 30},
    {cfg::SPollTime, false, true, 0, gpib::kLongestTimeoutCode},
    {cfg::PPollTime, true, false, 0, gpib::kLongestTimeoutCode},
    {cfg::EndBitIsNormal, true, true, 0, 1 << 30},
    {cfg::UnAddr, false, true, 0, 1 << 30},
    {cfg::HSCableLength, true, false, 0, 15},
    {cfg::Ist, true, false, 0, 1 << 30},
    {cfg::Rsv, true, false, 0, 0xFF},
    {cfg::EOS, true, true, 0, 0x1FFF},
    {cfg::BNA, false, true, 0, 0},
};

// nullptr means the bench does not know the option, which its callers turn into EARG.
const OptionRule* ruleFor(int option) {
    for (const OptionRule& rule : kOptionRules)
        if (rule.option == option) return &rule;
    return nullptr;
}

DescriptorSettings boardDefaults() {
    // The fields are primary address, secondary address, timeout, end-of-string mode and EOI at
    // the end of a write, then the stored options.
    DescriptorSettings board{0, 0, kBoardTimeoutCode, 0, true, {}};
    // Only options that do not start at 0 need an entry for ibask's sake, apart from those written
    // out for clarity, since ask() reads a missing one as 0. SC must start at 1, or ibsic would
    // fail with ESAC until ibrsc or ibconfig set it.
    board.options = {{cfg::AUTOPOLL, 1}, {cfg::SC, 1},        {cfg::SRE, 1},
                     {cfg::TIMING, 1},   {cfg::PPollTime, 0}, {cfg::EndBitIsNormal, 1}};
    return board;
}

// Bits of an eos mode that ibconfig's single options set.
int withBit(int eos, int bit, int value) {
    // withBit(0x0A, 0x400, 1) gives 0x40A, and a value of 0 takes the bit out again. Any value but
    // 0 counts as set.
    return value != 0 ? (eos | bit) : (eos & ~bit);
}

}  // namespace

// Devices are placed in a fixed order: the two instruments, then bare devices, then the settings
// that need a device to exist. Secondary addresses and service requests may name a bare device, so
// they must come after the replies. A setting for an address without a device, or two instruments
// at one address, throws std::invalid_argument and no bench is made.
Bench::Bench(BenchOptions options)
    : options_(std::move(options)), faults_(options_.faults), board_(boardDefaults()) {
    const auto fixedReply = [this](int address) -> std::optional<std::string> {
        const auto reply = options_.replies.find(address);
        if (reply == options_.replies.end()) return std::nullopt;
        return reply->second;
    };
    const auto place = [&](int address, std::unique_ptr<Module> module) {
        // try_emplace leaves an occupied address alone and says so in second, which is how two
        // instruments at one address are noticed.
        if (!devices_.try_emplace(address, std::move(module), fixedReply(address)).second)
            throw std::invalid_argument("two instruments at address " + std::to_string(address));
    };
    if (options_.zaqAddress) {
        auto zaq = std::make_unique<Zaq415>();
        // A raw pointer is kept beside the owner: the device takes the module in place(), so the
        // pointer has to be read before the move.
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
    for (const auto& [address, sad] : options_.secondaryAddresses) {
        const auto device = devices_.find(address);
        if (device == devices_.end())
            throw std::invalid_argument("no device at address " + std::to_string(address) +
                                        " to answer at a secondary address");
        device->second.setSecondaryAddress(sad);
    }
    // One request is set for each entry, and a count of 0 asks for service at once, as
    // requestService() does.
    for (const ServiceRequest& request : options_.serviceRequests) {
        const auto device = devices_.find(request.address);
        if (device == devices_.end())
            throw std::invalid_argument("no device at address " + std::to_string(request.address) +
                                        " to request service");
        device->second.requestServiceAfter(request.afterMessages);
    }
}

// Tells apart an address without a device and a bare device that has no module. `module` may be
// used only when the result is Steered::done; the caller must hold mutex_, as steer() does.
Bench::Steered Bench::steerModule(int address, Module*& module) {
    BusDevice* device = deviceAtAddress(address);
    if (!device) return Steered::noDevice;
    module = device->module();
    return module ? Steered::done : Steered::noInstrument;
}

Bench::Steered Bench::setInputLines(int address, int lines) {
    return steer([&] {
        Module* module = nullptr;
        const Steered steered = steerModule(address, module);
        if (steered == Steered::done) module->setInputLines(lines);
        return steered;
    });
}

Bench::Steered Bench::followOutputs(int address) {
    return steer([&] {
        Module* module = nullptr;
        const Steered steered = steerModule(address, module);
        if (steered != Steered::done) return steered;
        // A module without the wiring has no outputs to follow, so the request is refused before
        // anything changes.
        if (!module->inputsWiredToOutputs()) return Steered::notWired;
        module->followWiring();
        return steered;
    });
}

// An absent device is refused, since serviceRequested() would not count it anyway. A bare device
// is accepted, because no module is needed to request service.
Bench::Steered Bench::requestService(int address) {
    return steer([&] {
        BusDevice* device = deviceAtAddress(address);
        if (!device) return Steered::noDevice;
        if (!device->present) return Steered::absent;
        device->requestServiceAfter(0);
        return Steered::done;
    });
}

// The device keeps its place and state while absent; deviceAt() merely stops finding it, so it
// neither listens, talks nor answers a poll until it is present again.
Bench::Steered Bench::setPresent(int address, bool present) {
    return steer([&] {
        BusDevice* device = deviceAtAddress(address);
        if (!device) return Steered::noDevice;
        device->present = present;
        return Steered::done;
    });
}

void Bench::failNextCall(const Fault& fault) {
    steer([&] {
        faults_.failNext(fault);
        return Steered::done;
    });
}

// Runs a change under mutex_ and wakes the waiting calls so that they test their conditions again.
// A refused change returns early: it wakes nobody and tells no observer. On success tellChange()
// runs outside the inner block, after the lock is gone, so an observer may ask for moduleStates().
template <typename Change>
Bench::Steered Bench::steer(Change change) {
    Steered steered = Steered::done;
    {
        std::lock_guard lock(mutex_);
        steered = change();
        if (steered != Steered::done) return steered;
        changed_.notify_all();
    }
    tellChange();
    return steered;
}

// Copies what an observer needs while holding the lock, so the result stays consistent after other
// threads go on. Bare devices are left out.
std::vector<Bench::ModuleState> Bench::moduleStates() const {
    std::lock_guard lock(mutex_);
    std::vector<ModuleState> states;
    for (const auto& [address, device] : devices_) {
        const Module* module = device.module();
        if (!module) continue;
        // Two modules exist at most, so comparing with xdp_ is enough to tell which one this is.
        // Following is reported only for a module that has the wiring and still uses it.
        states.push_back({address, module == xdp_, device.present, module->inputPort(),
                          module->inputsWiredToOutputs() && module->inputsFollowWiring(),
                          device.statusByte()});
    }
    return states;
}

void Bench::setChangeObserver(std::function<void()> observer) {
    std::lock_guard lock(observerMutex_);
    changeObserver_ = std::move(observer);
}

// Holds observerMutex_ during the callback. setChangeObserver() therefore returns only once no
// callback is running, so what the old observer used may then be released. The observer itself
// must not replace the observer, steer the bench or make a driver call, since those come back to
// this mutex.
void Bench::tellChange() {
    std::lock_guard lock(observerMutex_);
    if (changeObserver_) changeObserver_();
}

std::vector<int> Bench::onlineDescriptors() const {
    std::lock_guard lock(mutex_);
    return descriptors_.openDescriptors();
}

// Serves one call from start to end and leaves result, status and output values in the record. The
// return value is true even when the call fails, as the failure is in the status.
bool Bench::perform(CallRecord& record) {
    Lock lock(mutex_);
    // Asked for each call before it is checked, so a call that would be refused still counts
    // toward the Nth call of a fault.
    const FaultPlan::Verdict verdict = faults_.nextCall(record.call);
    // An injected error replaces the call: answer() is not run, and neither the bus nor a device
    // changes. EABO also gets TIMO, as a timeout would show it.
    if (verdict.errorCode) {
        CallStatus status{sta::ERR | sta::CMPL, *verdict.errorCode, 0};
        if (*verdict.errorCode == err::EABO) status.ibsta |= sta::TIMO;
        complete(record, status);
    } else {
        answer(record, lock);
        withLiveStatus(record);
    }
    // Here the call has already taken effect and only its status gains TIMO. The returned value
    // follows ibsta except for calls that return a descriptor, where overwriting it would lose the
    // descriptor.
    if (verdict.addTimo) {
        record.status.ibsta |= sta::TIMO;
        if (gpib::callRow(record.call).result != gpib::Result::descriptor)
            record.returned = record.status.ibsta;
    }
    // Any call can meet another thread's condition, for example by giving a device a reply or
    // asking for service, so waiters are woken after each one.
    changed_.notify_all();
    lock.unlock();
    tellChange();
    return true;
}

void Bench::withLiveStatus(CallRecord& record) {
    // An error on an open descriptor carries its live status with ERR, as linux-gpib's does: CMPL
    // when idle, and on the board its controller's bits. A call that opens nothing or names no
    // open descriptor reports ERR alone.
    if ((record.status.ibsta & sta::ERR) == 0 || record.status.iberr == err::EDVR) return;
    // Only ibsta and the returned value are changed below; iberr and ibcntl keep what the failing
    // call set. A refused ibwrt on an open device descriptor thus goes from ERR to ERR with CMPL.
    const gpib::CallRow& row = gpib::callRow(record.call);
    if (row.scope == Scope::opens) return;
    const int ud = static_cast<int>(record.arguments.at(0));
    // The first half covers the 488.2 calls, whose first argument is a board index and must be the
    // board. The second covers the traditional calls, whose argument may be the board or an open
    // descriptor.
    if (row.result == gpib::Result::none ? ud != kBoard : !descriptors_.find(ud) && ud != kBoard)
        return;
    record.status.ibsta |= done(ud).ibsta;
    record.returned = record.status.ibsta;
}

// Checks the first argument once for all calls, so the helpers below may use settingsFor() without
// testing for null. The order matters: an unknown descriptor gives EDVR, and only a known one of
// the wrong kind gives EARG. Output values are appended to record.arguments after the inputs, and
// at() throws when an argument is missing.
void Bench::answer(CallRecord& record, Lock& lock) {
    const gpib::CallRow& row = gpib::callRow(record.call);
    const std::vector<long>& a = record.arguments;
    const auto at = [&a](std::size_t i) { return static_cast<int>(a.at(i)); };
    if (row.scope != Scope::opens) {
        const int ud = at(0);
        // The 488.2 calls take a board index; the traditional ones a descriptor.
        if (row.result == gpib::Result::none) {
            if (ud != kBoard) return complete(record, failed(err::ENEB));
            return answer4882(record, lock);
        }
        if (!settingsFor(ud)) return complete(record, failed(err::EDVR, kBadDescriptor));
        if ((row.scope == Scope::board && ud != kBoard) ||
            (row.scope == Scope::device && ud == kBoard))
            return complete(record, failed(err::EARG));
    }
    switch (record.call) {
        case Call::ibdev: {
            // -1 remains when the open fails. The descriptor is set after complete(), so that it
            // is what the call returns.
            int descriptor = -1;
            complete(record, openDevice(at(0), at(1), at(2), at(3), at(4), at(5), descriptor));
            record.returned = descriptor;
            return;
        }
        case Call::ibfind: {
            int descriptor = -1;
            complete(record, find(record.bytes, descriptor));
            record.returned = descriptor;
            return;
        }
        case Call::ibeos:
            return complete(record, configure(at(0), cfg::EOS, at(1)));
        case Call::ibtmo:
            return complete(record, configure(at(0), cfg::TMO, at(1)));
        case Call::ibeot:
            return complete(record, configure(at(0), cfg::EOT, at(1)));
        case Call::ibpad:
            return complete(record, configure(at(0), cfg::PAD, at(1)));
        case Call::ibsad:
            return complete(record, configure(at(0), cfg::SAD, at(1)));
        case Call::ibconfig:
            return complete(record, configure(at(0), at(1), at(2)));
        case Call::ibask: {
            long value = 0;
            complete(record, ask(at(0), at(1), value));
            // Appended even when ask() fails, then as 0, so the record has the same number of
            // arguments either way.
            record.arguments.push_back(value);
            return;
        }
        case Call::ibonl:
            return complete(record, setOnline(at(0), at(1)));
        case Call::ibwrt:
        case Call::ibwrta:
            // The count is taken as a long straight from the arguments, because at() would narrow
            // it to int. The asynchronous forms are answered like the synchronous ones; running
            // them on a thread of their own is not done here.
            return complete(record, write(at(0), record.bytes, a.at(1), lock));
        case Call::ibrd:
        case Call::ibrda:
            return complete(record, read(at(0), a.at(1), record.bytes, lock));
        case Call::ibrdf:
            return complete(record, readToFile(at(0), record.bytes, lock));
        case Call::ibwrtf:
            return complete(record, writeFromFile(at(0), record.bytes, lock));
        case Call::ibln: {
            long listener = 0;
            complete(record, findListener(at(0), at(1), at(2), listener));
            record.arguments.push_back(listener);
            return;
        }
        case Call::ibrsp: {
            long statusByte = 0;
            complete(record, serialPoll(at(0), statusByte, lock));
            record.arguments.push_back(statusByte);
            return;
        }
        case Call::ibclr:
        case Call::ibtrg: {
            BusDevice* device = deviceFor(at(0));
            if (!device) return complete(record, {sta::ERR | sta::CMPL, err::ENOL, 0});
            addressFor({settingsFor(at(0))->pad, settingsFor(at(0))->sad});
            sendCommand(record.call == Call::ibclr ? command::SDC : command::GET);
            return complete(record, done(at(0)));
        }
        case Call::ibloc:
            // A missing device is no error here, unlike for ibclr, ibtrg and ibpct, which fail
            // with ENOL.
            if (deviceFor(at(0))) {
                addressFor({settingsFor(at(0))->pad, settingsFor(at(0))->sad});
                sendCommand(command::GTL);
            }
            return complete(record, done(at(0)));
        case Call::ibpct: {
            if (!deviceFor(at(0))) return complete(record, {sta::ERR | sta::CMPL, err::ENOL, 0});
            // TCT goes to the current talker, so the device must be addressed to talk first;
            // sendCommand() gives control up only if there is one.
            addressTalker({settingsFor(at(0))->pad, settingsFor(at(0))->sad});
            sendCommand(command::TCT);
            return complete(record, done(at(0)));
        }
        case Call::ibwait:
            return complete(record, waitFor(at(0), at(1), lock));
        case Call::ibstop:
            return complete(record, stop(at(0)));
        case Call::ibrsv:
        case Call::ibrsv2:
            // The board's own status byte, which only another controller would poll.
            return complete(record, configure(at(0), cfg::Rsv, at(1) & 0xFF));
        case Call::ibppc:
            return complete(record, configure(at(0), cfg::PPC, at(1)));
        case Call::ibspb:
            // Autopolling keeps no status bytes: a poll reads each device's byte at once.
            record.arguments.push_back(0);
            return complete(record, done(at(0)));
        case Call::ibbna:
            // Board 0 is the only board, so its name is the only one a device can be moved to.
            if (record.bytes != "gpib0") return complete(record, failed(err::EARG));
            return complete(record, done(at(0)));
        default:
            return answerBoardCall(record);
    }
}

// Answers the calls that answer() does not handle itself. Their descriptor has been checked by
// then, and a call in neither switch ends with ECAP.
void Bench::answerBoardCall(CallRecord& record) {
    const std::vector<long>& a = record.arguments;
    const auto at = [&a](std::size_t i) { return static_cast<int>(a.at(i)); };
    switch (record.call) {
        case Call::ibsic:
            if (board_.options[cfg::SC] == 0) return complete(record, failed(err::ESAC));
            // The reset comes first because it clears both flags set after it. From here on ibcmd,
            // ibgts and ibcac work, which otherwise fail with ECIC.
            resetBoard();
            controllerInCharge_ = true;
            attention_ = true;
            return complete(record, done(kBoard));
        case Call::ibcmd:
        case Call::ibcmda:
            return complete(record, command(kBoard, record.bytes, a.at(1)));
        case Call::ibgts:
            // Giving up or taking attention is for the controller in charge alone; without ibsic
            // first, both this and ibcac are refused.
            if (!controllerInCharge_) return complete(record, failed(err::ECIC));
            attention_ = false;
            return complete(record, done(kBoard));
        case Call::ibcac:
            if (!controllerInCharge_) return complete(record, failed(err::ECIC));
            attention_ = true;
            return complete(record, done(kBoard));
        case Call::ibsre:
            // Going through configure() keeps both remoteEnable_ and the stored option up to date,
            // so iblines and ibask agree.
            return complete(record, configure(kBoard, cfg::SRE, at(1)));
        case Call::ibrsc:
            return complete(record, configure(kBoard, cfg::SC, at(1)));
        case Call::ibist:
            return complete(record, configure(kBoard, cfg::Ist, at(1)));
        case Call::ibdma:
            return complete(record, done(kBoard));
        case Call::ibevent:
            // The event queue stays empty: no other controller addresses the board.
            record.arguments.push_back(0);
            return complete(record, done(kBoard));
        case Call::ibrpp:
            // No device on the bench answers a parallel poll.
            record.arguments.push_back(0);
            return complete(record, done(kBoard));
        case Call::iblines: {
            long lines = kAllLinesValid;
            if (remoteEnable_) lines |= kBusRen;
            if (serviceRequested()) lines |= kBusSrq;
            if (attention_) lines |= kBusAtn;
            // With all three lines asserted the value is 0x70FF, or 28927, which still fits a
            // short without changing sign.
            record.arguments.push_back(static_cast<short>(lines));
            return complete(record, done(kBoard));
        }
        default:
            return complete(record, failed(err::ECAP));
    }
}

// Answers the 488.2 calls, which address devices by place and not by descriptor. The whole address
// list is converted before the bus is touched, so one bad address refuses the call with EARG and
// no device has seen anything.
void Bench::answer4882(CallRecord& record, Lock& lock) {
    const std::vector<long>& a = record.arguments;
    std::vector<Place> places;
    for (const long address : record.addresses) {
        const std::optional<Place> place = placeOf(address);
        if (!place) return complete(record, failed(err::EARG));
        places.push_back(*place);
    }
    const auto one = [&](std::size_t at) { return placeOf(a.at(at)); };
    switch (record.call) {
        case Call::SendIFC:
            // Interface clear is shared with ibsic by lending the record its name for the time of
            // the call. The name is put back so that the record still says what the program
            // called.
            record.arguments = {kBoard};
            record.call = Call::ibsic;
            answerBoardCall(record);
            record.call = Call::SendIFC;
            return;
        case Call::SendCmds:
            return complete(record, command(kBoard, record.bytes, a.at(1)));
        case Call::SendSetup:
            if (places.empty()) return complete(record, failed(err::EARG));
            // Only addresses the listeners. They stay addressed afterwards, and SendDataBytes
            // sends to them.
            boardTalksTo(places);
            return complete(record, done(kBoard));
        case Call::SendDataBytes: {
            if (!controllerInCharge_) return complete(record, failed(err::ECIC));
            const int mode = static_cast<int>(a.at(2));
            if (mode != kNullEnd && mode != kNewLineEnd && mode != kDataEnd)
                return complete(record, failed(err::EARG));
            // An empty list tells send() to leave the addressing as it is.
            return complete(record, send({}, record.bytes, mode, lock));
        }
        case Call::Send:
        case Call::SendList: {
            if (record.call == Call::Send) {
                const std::optional<Place> place = one(1);
                if (!place) return complete(record, failed(err::EARG));
                places = {*place};
            }
            if (places.empty()) return complete(record, failed(err::EARG));
            // The end mode is the last argument of both calls, whatever comes before it.
            const int mode = static_cast<int>(a.back());
            if (mode != kNullEnd && mode != kNewLineEnd && mode != kDataEnd)
                return complete(record, failed(err::EARG));
            return complete(record, send(places, record.bytes, mode, lock));
        }
        case Call::ReceiveSetup: {
            const std::optional<Place> place = one(1);
            if (!place) return complete(record, failed(err::EARG));
            addressTalker(*place);
            return complete(record, done(kBoard));
        }
        case Call::Receive:
        case Call::RcvRespMsg: {
            const bool addressed = record.call == Call::Receive;
            const std::optional<Place> place = addressed ? one(1) : std::nullopt;
            if (addressed && !place) return complete(record, failed(err::EARG));
            if (!addressed && !controllerInCharge_) return complete(record, failed(err::ECIC));
            // Receive has an address before its count and RcvRespMsg has none, so the count is at
            // index 2 or 1, with the termination right after it.
            const std::size_t countAt = addressed ? 2 : 1;
            const int termination = static_cast<int>(a.at(countAt + 1));
            if (termination != kStopAtEnd && (termination < 0 || termination > 0xFF))
                return complete(record, failed(err::EARG));
            if (addressed)
                return complete(record,
                                receive(*place, a.at(countAt), termination, record.bytes, lock));
            // Adding BIN makes the end byte match on all eight bits. kStopAtEnd gives no end byte,
            // and the read then ends at the talker's end of message or at the count.
            const std::optional<int> eos =
                termination == kStopAtEnd ? std::nullopt : std::optional(termination | gpib::BIN);
            return complete(record, readFromTalker(kBoard, board_.timeoutCode, a.at(countAt), eos,
                                                   record.bytes, lock));
        }
        case Call::ReadStatusByte: {
            const std::optional<Place> place = one(1);
            if (!place) return complete(record, failed(err::EARG));
            long statusByte = 0;
            complete(record, pollPlace(*place, statusByte, lock));
            record.arguments.push_back(statusByte);
            return;
        }
        case Call::AllSpoll:
        case Call::AllSPoll:
        case Call::FindRQS: {
            const bool findOne = record.call == Call::FindRQS;
            CallStatus status = done(kBoard);
            long found = 0;
            std::size_t i = 0;
            // i is declared outside the loop because it becomes ibcntl: the index where the loop
            // stopped, or the list's size when it ran through. With three places of which the
            // second requests service, FindRQS ends with ibcntl 1 and that device's status byte.
            for (; i < places.size(); ++i) {
                long statusByte = 0;
                status = pollPlace(places[i], statusByte, lock);
                // Status bytes read before the failure stay in the results, and ibcntl gives the
                // index of the place that did not answer.
                if (status.ibsta & sta::ERR) break;
                if (!findOne) record.results.push_back(statusByte);
                if (findOne && (statusByte & gpib::stb::RQS)) {
                    found = statusByte;
                    break;
                }
            }
            if (!(status.ibsta & sta::ERR) && findOne && i == places.size())
                status = failed(err::ETAB);
            status.ibcntl = static_cast<long>(i);
            if (findOne) record.arguments.push_back(found);
            return complete(record, status);
        }
        case Call::FindLstn: {
            const long limit = a.at(1);
            for (const Place& place : places) {
                // Looks at the primary address only, then reports the secondary address at which
                // the device listens. A device at 2 with secondary address 0x60 is found through
                // plain 2 and reported as 0x6002.
                const BusDevice* device = deviceAtAddress(place.first);
                if (!device || !device->present) continue;
                const int sad = device->secondaryAddress();
                record.results.push_back(place.first | (sad << 8));
            }
            CallStatus status = done(kBoard, static_cast<long>(record.results.size()));
            // More listeners than the caller's room gives ETAB, and the results are cut to the
            // limit. A negative limit counts as 0, so the resize cannot wrap to a huge size.
            if (static_cast<long>(record.results.size()) > limit) {
                status = failed(err::ETAB, limit);
                record.results.resize(static_cast<std::size_t>(std::max(limit, 0L)));
            }
            sendCommand(command::UNL);
            return complete(record, status);
        }
        case Call::DevClear:
        case Call::Trigger: {
            const bool all = a.at(1) == gpib::kNoAddress;
            const std::optional<Place> place = one(1);
            if (!all && !place) return complete(record, failed(err::EARG));
            // DevClear without an address clears every present device through DCL, addressed or
            // not. Trigger has no such general command, so it is refused without an address.
            if (all && record.call == Call::DevClear) {
                sendCommand(command::DCL);
            } else {
                if (all) return complete(record, failed(err::EARG));
                // Unlistening first makes sure that the command reaches this one device and none
                // addressed earlier.
                sendCommand(command::UNL);
                addressFor(*place);
                sendCommand(record.call == Call::DevClear ? command::SDC : command::GET);
            }
            return complete(record, done(kBoard));
        }
        case Call::DevClearList:
        case Call::TriggerList:
        case Call::EnableRemote:
        case Call::SetRWLS:
        case Call::ResetSys: {
            if (record.call == Call::ResetSys) {
                // The reset clears the controller flags, so they are set after it. DCL follows,
                // and the devices named in the list then also get *RST further down.
                resetBoard();
                controllerInCharge_ = attention_ = true;
                remoteEnable_ = true;
                sendCommand(command::DCL);
            }
            if (record.call == Call::EnableRemote || record.call == Call::SetRWLS)
                remoteEnable_ = true;
            // An empty list means all devices for DevClearList. For TriggerList and SetRWLS it
            // sends no command.
            if (places.empty() && record.call == Call::DevClearList) sendCommand(command::DCL);
            if (!places.empty()) {
                sendCommand(command::UNL);
                for (const Place& place : places) addressFor(place);
                if (record.call == Call::DevClearList) sendCommand(command::SDC);
                if (record.call == Call::TriggerList) sendCommand(command::GET);
                if (record.call == Call::SetRWLS) sendCommand(command::LLO);
            }
            if (record.call == Call::ResetSys && !places.empty())
                return complete(record, send(places, "*RST", kNewLineEnd, lock));
            return complete(record, done(kBoard));
        }
        case Call::EnableLocal:
            // An empty list drops the remote enable line for the whole bus; a list returns just
            // those devices to local and leaves the line as it is.
            if (places.empty()) {
                remoteEnable_ = false;
            } else {
                sendCommand(command::UNL);
                for (const Place& place : places) addressFor(place);
                sendCommand(command::GTL);
            }
            return complete(record, done(kBoard));
        case Call::SendLLO:
            sendCommand(command::LLO);
            return complete(record, done(kBoard));
        case Call::TestSys: {
            long failures = 0;
            // Tests the devices one after the other and stops at the first that cannot be asked or
            // does not answer; ibcntl is then its index. When all answer, ibcntl is instead the
            // number of results other than 0: results 0, 3 and 0 give ibcntl 1.
            for (std::size_t i = 0; i < places.size(); ++i) {
                CallStatus status = send({places[i]}, "*TST?", kNewLineEnd, lock);
                std::string reply;
                if (!(status.ibsta & sta::ERR))
                    status = receive(places[i], 64, kStopAtEnd, reply, lock);
                if (status.ibsta & sta::ERR) {
                    status.ibcntl = static_cast<long>(i);
                    return complete(record, status);
                }
                const long result = std::strtol(reply.c_str(), nullptr, 10);
                record.results.push_back(result);
                if (result != 0) ++failures;
            }
            return complete(record, done(kBoard, failures));
        }
        case Call::PassControl: {
            const std::optional<Place> place = one(1);
            if (!place) return complete(record, failed(err::EARG));
            // Control passes only to a device that became the talker. The board's own address
            // makes the board talk and leaves no talker, so TCT then changes nothing.
            addressTalker(*place);
            sendCommand(command::TCT);
            return complete(record, done(kBoard));
        }
        case Call::PPoll:
            record.arguments.push_back(0);
            return complete(record, done(kBoard));
        case Call::PPollConfig:
        case Call::PPollUnconfig:
            // Accepted: no device on the bench answers a parallel poll.
            return complete(record, done(kBoard));
        case Call::TestSRQ:
            record.arguments.push_back(serviceRequested() ? 1 : 0);
            return complete(record, done(kBoard));
        case Call::WaitSRQ: {
            // Returns at once when a device already asks for service. Both a timeout and a stopped
            // wait are reported as 0 with TIMO, not as an error.
            const bool requested = waitUntil(kBoard, board_.timeoutCode, lock, [this] {
                                       return serviceRequested();
                                   }) == Waited::ready;
            record.arguments.push_back(requested ? 1 : 0);
            CallStatus status = done(kBoard);
            if (!requested) status.ibsta |= sta::TIMO;
            return complete(record, status);
        }
        default:
            return complete(record, failed(err::ECAP));
    }
}

// Checks the arguments before taking a descriptor, so a refused call uses none up. No device needs
// to be at the address: its absence shows only when the descriptor is used.
CallStatus Bench::openDevice(int boardIndex, int pad, int sad, int tmo, int eot, int eos,
                             int& descriptor) {
    if (boardIndex != 0) return failed(err::ENEB);
    if (!validPrimaryAddress(pad) || !validSecondaryAddress(sad) || !validTimeoutCode(tmo))
        return failed(err::EARG);
    // The mask keeps the 13 bits that configure() also allows for EOS, 0 to 0x1FFF.
    const DescriptorSettings settings{pad, sad, tmo, eos & 0x1FFF, eot != 0, {}};
    const std::optional<int> ud = descriptors_.open(settings);
    if (!ud) return failed(err::EDVR);
    // A second copy is kept because configure() changes the first; setOnline() goes back to this
    // one.
    opened_[*ud] = settings;
    descriptor = *ud;
    return done(*ud);
}

// "gpib0" is tested before the given names, so no option can give that name to a device.
CallStatus Bench::find(const std::string& name, int& descriptor) {
    if (name == "gpib0") {
        descriptor = kBoard;
        return done(kBoard);
    }
    const auto named = options_.deviceNames.find(name);
    if (named == options_.deviceNames.end()) return failed(err::EDVR, kNoSuchName);
    const auto device = devices_.find(named->second);
    // The secondary address is taken from the device, so that the name opens the place where it
    // really listens. A name for an address without a device still opens, with no secondary
    // address.
    const int sad = device != devices_.end() ? device->second.secondaryAddress() : 0;
    return openDevice(0, named->second, sad, kBoardTimeoutCode, 1, 0, descriptor);
}

// Changes one setting of the board or a device, for ibconfig and for the older calls that each set
// one thing. The rule must allow the option for this kind of descriptor and the value must be in
// range, or nothing changes. ud must be open already.
CallStatus Bench::configure(int ud, int option, int value) {
    DescriptorSettings* settings = settingsFor(ud);
    const OptionRule* rule = ruleFor(option);
    if (!rule || !(ud == kBoard ? rule->board : rule->device) || value < rule->lowest ||
        value > rule->highest)
        return failed(err::EARG);
    switch (option) {
        case cfg::PAD:
            settings->pad = value;
            break;
        case cfg::SAD:
            // The table lets 0 to 0x7E through; this refuses 1 to 0x5F.
            if (!validSecondaryAddress(value)) return failed(err::EARG);
            settings->sad = value;
            break;
        case cfg::TMO:
            settings->timeoutCode = value;
            break;
        case cfg::EOT:
            settings->eot = value != 0;
            break;
        case cfg::EOSrd:
            settings->eos = withBit(settings->eos, gpib::REOS, value);
            break;
        case cfg::EOSwrt:
            settings->eos = withBit(settings->eos, gpib::XEOS, value);
            break;
        case cfg::EOScmp:
            settings->eos = withBit(settings->eos, gpib::BIN, value);
            break;
        case cfg::EOSchar:
            // Replaces the end byte and keeps the mode bits above it. The rule limits the value to
            // 0xFF, so it cannot spill into them.
            settings->eos = (settings->eos & ~0xFF) | value;
            break;
        case cfg::EOS:
            settings->eos = value;
            break;
        case cfg::SRE:
            // Kept twice: remoteEnable_ is the state of the line, which 488.2 calls change too,
            // and ask() reports that one.
            remoteEnable_ = value != 0;
            settings->options[option] = value;
            break;
        default:
            // Kept for ibask: the bench's timing, polling and byte order do not depend on them.
            settings->options[option] = value;
            break;
    }
    return done(ud);
}

// Reads a setting back. Two options are answered before the table is asked, because it has no rule
// for SevenBitEOS and allows BNA for devices only.
CallStatus Bench::ask(int ud, int option, long& value) {
    const DescriptorSettings* settings = settingsFor(ud);
    if (option == cfg::SevenBitEOS && ud == kBoard) {
        value = 1;
        return done(ud);
    }
    if (option == cfg::BNA) {
        value = 0;  // board 0, for a device and for the board itself
        return done(ud);
    }
    const OptionRule* rule = ruleFor(option);
    if (!rule || !(ud == kBoard ? rule->board : rule->device)) return failed(err::EARG);
    switch (option) {
        case cfg::PAD:
            value = settings->pad;
            break;
        case cfg::SAD:
            value = settings->sad;
            break;
        case cfg::TMO:
            value = settings->timeoutCode;
            break;
        case cfg::EOT:
            value = settings->eot ? 1 : 0;
            break;
        case cfg::EOSrd:
            value = (settings->eos & gpib::REOS) != 0;
            break;
        case cfg::EOSwrt:
            value = (settings->eos & gpib::XEOS) != 0;
            break;
        case cfg::EOScmp:
            value = (settings->eos & gpib::BIN) != 0;
            break;
        case cfg::EOSchar:
            value = settings->eos & 0xFF;
            break;
        case cfg::EOS:
            value = settings->eos;
            break;
        case cfg::SRE:
            value = remoteEnable_ ? 1 : 0;
            break;
        default: {
            // find() reads without adding an entry, and an option never set reads as 0.
            const auto kept = settings->options.find(option);
            value = kept != settings->options.end() ? kept->second : 0;
        }
    }
    return done(ud);
}

// On the board, either value of online restores the defaults and ends its role as controller, so
// ibsic is needed again; open device descriptors are kept. On a device, 0 closes the descriptor
// and any other value brings back the settings it was opened with.
CallStatus Bench::setOnline(int ud, int online) {
    if (ud == kBoard) {
        resetBoard();
        board_ = boardDefaults();
        return done(ud);
    }
    if (online == 0) {
        descriptors_.close(ud);
        opened_.erase(ud);
        // The mark is set only when a call is waiting. Without a waiter nobody would remove it,
        // and it would end the first wait on a descriptor that later gets the same number.
        if (waiting_.count(ud) > 0) stopped_.insert(ud);  // a call still waiting on it ends
        return done(ud);
    }
    *settingsFor(ud) = opened_.at(ud);
    return done(ud);
}

// A device descriptor addresses its own listener, while the board sends to whoever earlier
// commands made listen and must be in charge. Without a listener the data goes nowhere and the
// call ends with ENOL.
CallStatus Bench::write(int ud, std::string_view bytes, long count, Lock& lock) {
    if (count < 0) return failed(err::EARG);
    const DescriptorSettings* settings = settingsFor(ud);
    if (ud == kBoard) {
        if (!controllerInCharge_) return failed(err::ECIC);
    } else {
        boardTalksTo({{settings->pad, settings->sad}});
    }
    attention_ = false;
    // 0 tells sendData() not to look for end bytes. With XEOS set the mode is never 0, even when
    // the end byte itself is 0.
    const int eos = (settings->eos & gpib::XEOS) ? settings->eos : 0;
    const bool heard =
        sendData(bytes.substr(0, std::min(bytes.size(), static_cast<std::size_t>(count))),
                 settings->eot, eos);
    if (ud != kBoard) takeControlBack();
    if (!heard) return {sta::ERR | sta::CMPL, err::ENOL, 0};
    spend(transferDuration(count));
    (void)lock;
    return done(ud, count);
}

// A count of 0 succeeds without addressing anybody, so a waiting reply stays where it is. A read
// on the board takes from the talker that earlier commands addressed.
CallStatus Bench::read(int ud, long count, std::string& delivered, Lock& lock) {
    const DescriptorSettings* settings = settingsFor(ud);
    if (count < 0) return failed(err::EARG);
    if (count == 0) return done(ud);
    if (ud == kBoard) {
        if (!controllerInCharge_) return failed(err::ECIC);
    } else {
        boardListensTo({settings->pad, settings->sad});
    }
    attention_ = false;
    // The end byte ends a read only if REOS is set; otherwise it is stored but has no effect here.
    const std::optional<int> eos =
        (settings->eos & gpib::REOS) ? std::optional(settings->eos) : std::nullopt;
    const CallStatus status =
        readFromTalker(ud, settings->timeoutCode, count, eos, delivered, lock);
    if (ud != kBoard) takeControlBack();
    return status;
}

// Passes the bytes on one at a time, so a program can address devices by hand: 0x3F, 0x40 and 0x22
// make the board at address 0 talk to device 2.
CallStatus Bench::command(int ud, std::string_view bytes, long count) {
    if (count < 0) return failed(err::EARG);
    if (!controllerInCharge_) return failed(err::ECIC);
    attention_ = true;
    for (const char byte : bytes.substr(0, static_cast<std::size_t>(count)))
        sendCommand(static_cast<unsigned char>(byte));
    spend(transferDuration(count));
    return done(ud, count);
}

// listener becomes 1 or 0, and finding nobody is no error. A secondary address of -1 accepts the
// device whatever its secondary address; 0 finds only a device without one.
CallStatus Bench::findListener(int ud, int pad, int sad, long& listener) {
    constexpr int kAllSad = -1;
    if (!validPrimaryAddress(pad) || !(sad == kAllSad || validSecondaryAddress(sad)))
        return failed(err::EARG);
    const BusDevice* device = deviceAtAddress(pad);
    listener =
        device && device->present && (sad == kAllSad || device->secondaryAddress() == sad) ? 1 : 0;
    if (ud == kBoard && controllerInCharge_) attention_ = true;
    return done(ud);
}

// Plays the whole sequence of a serial poll, with the board listening and the device talking, and
// cleans up whether or not anyone answered. statusByte is left untouched when nobody did. Both the
// traditional and the 488.2 polls come through here, each with its own timeout.
bool Bench::poll(Place place, int ud, int timeoutCode, long& statusByte, Lock& lock) {
    sendCommand(command::UNL);
    sendCommand(static_cast<unsigned char>(command::LAD + board_.pad));
    sendCommand(command::SPE);
    addressTalker(place);
    BusDevice* device = deviceAt(place);
    // Nobody answers the poll: it ends with the timeout.
    if (!device)
        waitUntil(ud, timeoutCode, lock, [] { return false; });
    else
        statusByte = device->serialPoll();
    endSerialPoll();
    return device != nullptr;
}

// Polls under the board's timeout and reports a count of 1. serialPoll() uses the descriptor's own
// timeout instead.
CallStatus Bench::pollPlace(Place place, long& statusByte, Lock& lock) {
    if (!poll(place, kBoard, board_.timeoutCode, statusByte, lock)) return kPollTimedOut;
    return done(kBoard, 1);
}

CallStatus Bench::serialPoll(int ud, long& statusByte, Lock& lock) {
    const DescriptorSettings* settings = settingsFor(ud);
    if (!poll({settings->pad, settings->sad}, ud, settings->timeoutCode, statusByte, lock))
        return kPollTimedOut;
    return done(ud);
}

CallStatus Bench::waitFor(int ud, int mask, Lock& lock) {
    // Computed afresh at each test, because other threads change the bus during the wait. The
    // device is looked up through the descriptor each time, which gives none if the descriptor has
    // been closed meanwhile.
    const auto status = [this, ud] {
        CallStatus now = done(ud);
        if (ud != kBoard && board_.options[cfg::AUTOPOLL] != 0) {
            const BusDevice* device = deviceFor(ud);
            if (device && device->requestsService()) now.ibsta |= sta::RQS;
        }
        return now;
    };
    // TIMO limits the wait and is not a condition to meet. With TIMO alone nothing is awaited, and
    // the wait runs until the timeout. A mask with CMPL is met at once, since done() sets that
    // bit.
    const int awaited = mask & ~sta::TIMO;
    const auto met = [&] { return mask == 0 || (status().ibsta & awaited) != 0; };
    if (met()) return status();
    // Without TIMO in the mask the wait has no end but the condition or ibstop.
    const int timeoutCode = (mask & sta::TIMO) ? settingsFor(ud)->timeoutCode : 0;
    const Waited waited = waitUntil(ud, timeoutCode, lock, met);
    if (waited == Waited::stopped) return failed(err::EABO);
    if (waited == Waited::ready) return status();
    CallStatus ended = status();
    if (mask & sta::TIMO) ended.ibsta |= sta::TIMO;
    return ended;
}

// Does not end the other call itself: it leaves a mark that waitUntil() finds when it wakes.
// Without a waiting call it succeeds and leaves no mark behind.
CallStatus Bench::stop(int ud) {
    if (waiting_.count(ud) == 0) return done(ud);
    stopped_.insert(ud);
    changed_.notify_all();
    return failed(err::EABO);
}

// The file is opened before the bus is used, so a path that cannot be written loses no reply.
// Opening it empties an existing file.
CallStatus Bench::readToFile(int ud, const std::string& path, Lock& lock) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         &std::fclose);
    if (!file) return failed(err::EFSO, errno);
    std::string all;
    CallStatus status = done(ud);
    constexpr long kBlock = 4096;
    // A full block without END means that more may follow. A message of 10000 bytes is read as
    // 4096, 4096 and 1808; the last block is short and ends the loop.
    do {
        std::string block;
        status = read(ud, kBlock, block, lock);
        all += block;
    } while (!(status.ibsta & (sta::ERR | sta::END)) && status.ibcntl == kBlock);
    if (std::fwrite(all.data(), 1, all.size(), file.get()) != all.size() ||
        std::fflush(file.get()) != 0)
        return failed(err::EFSO, errno);
    // ibcntl held the count of the last block and now gets the total. What arrived before an error
    // has been written too, and the error stays in the status.
    status.ibcntl = static_cast<long>(all.size());
    return status;
}

CallStatus Bench::writeFromFile(int ud, const std::string& path, Lock& lock) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) return failed(err::EFSO, errno);
    std::string bytes;
    char block[4096];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, file.get())) > 0;) {
        bytes.append(block, got);
        // Tested as the file is read, so a huge file is given up early. Exactly 16777216 bytes
        // still pass. The bus has not been used yet at this point.
        if (static_cast<long>(bytes.size()) > kLongestFile) return failed(err::EFSO, EFBIG);
    }
    if (std::ferror(file.get())) return failed(err::EFSO, errno);
    return write(ud, bytes, static_cast<long>(bytes.size()), lock);
}

// Mode 0 sends the bytes without EOI, 1 adds a newline with EOI, and 2 puts EOI on the last byte.
// An empty list sends to the present listeners.
CallStatus Bench::send(const std::vector<Place>& listeners, std::string_view bytes, int eotMode,
                       Lock& lock) {
    (void)lock;
    if (!listeners.empty()) {
        boardTalksTo(listeners);
    }
    attention_ = false;
    std::string data(bytes);
    if (eotMode == kNewLineEnd) data += '\n';
    if (!sendData(data, eotMode != kNullEnd, 0)) return {sta::ERR | sta::CMPL, err::ENOL, 0};
    spend(transferDuration(static_cast<long>(data.size())));
    // Counts the caller's bytes without the added newline: "*RST" in mode 1 takes bus time for 5
    // bytes and reports 4.
    return done(kBoard, static_cast<long>(bytes.size()));
}

CallStatus Bench::receive(Place talker, long count, int termination, std::string& delivered,
                          Lock& lock) {
    if (count < 0) return failed(err::EARG);
    boardListensTo(talker);
    attention_ = false;
    const std::optional<int> eos =
        termination == kStopAtEnd ? std::nullopt : std::optional(termination | gpib::BIN);
    return readFromTalker(kBoard, board_.timeoutCode, count, eos, delivered, lock);
}

// Every change of addressing goes through here, whether from a call's own sequence or from bytes
// the program wrote. listeners_ and talker_ name places, not devices, so a place may be addressed
// where nothing answers; deviceAt() sorts that out when data or a command is delivered.
void Bench::sendCommand(unsigned char byte) {
    // Commands have seven bits, so the eighth is dropped: 0xA2 is taken as 0x22, listen address 2.
    const unsigned char c = byte & 0x7F;
    const auto eachListener = [this](auto act) {
        for (const Place& place : listeners_)
            if (BusDevice* device = deviceAt(place)) act(*device);
    };
    attention_ = true;
    if (c >= command::LAD && c < command::UNL) {
        const int pad = c - command::LAD;
        if (pad == board_.pad) {
            boardListens_ = true;
        } else {
            listeners_.insert({pad, 0});
        }
        // Remembered because a secondary address may come in the next byte, and its meaning
        // depends on the primary address before it.
        lastPrimary_ = pad;
        lastPrimaryTalks_ = false;
    } else if (c == command::UNL) {
        listeners_.clear();
        boardListens_ = false;
        lastPrimary_.reset();
    } else if (c >= command::TAD && c < command::UNT) {
        const int pad = c - command::TAD;
        if (pad == board_.pad) {
            boardTalks_ = true;
            // There is one talker at a time, so making the board talk removes the device, and the
            // other way round.
            talker_.reset();
        } else {
            talker_ = Place{pad, 0};
            boardTalks_ = false;
        }
        lastPrimary_ = pad;
        lastPrimaryTalks_ = true;
    } else if (c == command::UNT) {
        talker_.reset();
        boardTalks_ = false;
        lastPrimary_.reset();
    } else if (c >= command::SAD && c < 0x7F) {
        // Refines the primary address just sent: 0x22 then 0x60 first enters the listener {2, 0}
        // and then replaces it with {2, 0x60}. Without the replacement, a device that listens
        // without a secondary address would still hear. A secondary address after the board's own
        // address is ignored.
        if (lastPrimary_ && *lastPrimary_ != board_.pad) {
            const Place place{*lastPrimary_, c};
            if (lastPrimaryTalks_) {
                talker_ = place;
            } else {
                listeners_.erase({*lastPrimary_, 0});
                listeners_.insert(place);
            }
        }
    } else if (c == command::SDC) {
        eachListener([](BusDevice& device) { device.clear(); });
    } else if (c == command::DCL) {
        for (auto& [address, device] : devices_)
            if (device.present) device.clear();
    } else if (c == command::TCT) {
        // No device on the bench can take control: the board gives it up, and only interface
        // clear makes it controller again.
        if (talker_) controllerInCharge_ = false;
    }
    // GTL, GET, LLO, SPE and SPD, PPC, PPU and the parallel poll bytes change nothing that the
    // bench's modules show: they keep no remote or lockout state, take no trigger, and answer a
    // serial poll (a status byte read) and no parallel poll.
}

// The secondary byte must directly follow its primary, since sendCommand() joins it to the last
// one it saw.
void Bench::addressFor(Place listener) {
    sendCommand(static_cast<unsigned char>(command::LAD + listener.first));
    if (listener.second != 0) sendCommand(static_cast<unsigned char>(listener.second));
}

// Unlistening first leaves exactly the given places as listeners. Attention is still asserted
// afterwards, so callers drop it before they send data.
void Bench::boardTalksTo(const std::vector<Place>& listeners) {
    sendCommand(command::UNL);
    sendCommand(static_cast<unsigned char>(command::TAD + board_.pad));
    for (const Place& place : listeners) addressFor(place);
}

// Leaves the board as the only listener, so no device also hears the talker's reply.
void Bench::boardListensTo(Place talker) {
    sendCommand(command::UNL);
    sendCommand(static_cast<unsigned char>(command::LAD + board_.pad));
    addressTalker(talker);
}

void Bench::addressTalker(Place talker) {
    sendCommand(static_cast<unsigned char>(command::TAD + talker.first));
    if (talker.second != 0) sendCommand(static_cast<unsigned char>(talker.second));
}

// Delivers to each present listener, and returns false without sending when there is none. The
// devices are collected first, so each piece of a split message reaches the same ones.
bool Bench::sendData(std::string_view bytes, bool eoiAtEnd, int eos) {
    std::vector<BusDevice*> hearing;
    for (const Place& place : listeners_)
        if (BusDevice* device = deviceAt(place)) hearing.push_back(device);
    if (hearing.empty()) return false;
    attention_ = false;
    // With XEOS each end-of-string byte goes with EOI, ending the message there.
    const unsigned mask = (eos & gpib::BIN) ? 0xFF : 0x7F;
    std::size_t start = 0;
    // With XEOS and a newline as the end byte, "a\nb" is delivered as "a\n" with EOI and then "b"
    // with EOI only if eoiAtEnd asks for it. The mask compares seven bits unless BIN is set, and
    // also hides the mode bits of eos.
    for (std::size_t i = 0; eos != 0 && i < bytes.size(); ++i) {
        if (((static_cast<unsigned char>(bytes[i]) ^ static_cast<unsigned>(eos)) & mask) != 0)
            continue;
        for (BusDevice* device : hearing) device->receive(bytes.substr(start, i + 1 - start), true);
        start = i + 1;
    }
    for (BusDevice* device : hearing) device->receive(bytes.substr(start), eoiAtEnd);
    return true;
}

CallStatus Bench::readFromTalker(int ud, int timeoutCode, long count, std::optional<int> eos,
                                 std::string& delivered, Lock& lock) {
    // The talker this read addressed, whatever other threads address while it waits.
    BusDevice* const talker = talker_ ? deviceAt(*talker_) : nullptr;
    // Being present and having a reply is tested again at each wake, so a device that was removed
    // or has not answered yet simply keeps the read waiting.
    const Waited talked = waitUntil(
        ud, timeoutCode, lock, [&] { return talker && talker->present && talker->hasReply(); });
    if (talked == Waited::stopped) return {sta::ERR | sta::CMPL, err::EABO, 0};
    if (talked == Waited::timedOut) return {sta::ERR | sta::TIMO | sta::CMPL, err::EABO, 0};
    std::optional<BusDevice::EndOfString> end;
    if (eos) end = BusDevice::EndOfString{static_cast<char>(*eos & 0xFF), (*eos & gpib::BIN) != 0};
    // A reply is sure to be there: waitUntil() returned ready with the lock held, and nothing has
    // released it since.
    const std::optional<BusDevice::Talk> talk = talker->talk(static_cast<std::size_t>(count), end);
    delivered = talk->bytes;
    const long received = static_cast<long>(delivered.size());
    spend(transferDuration(received));
    CallStatus status = done(ud, received);
    // END tells that the talker's message ended here. Without it the count ran out first.
    if (talk->end) status.ibsta |= sta::END;
    return status;
}

// Waits until ready() holds, the timeout passes or ibstop marks ud. The lock is released during
// the wait and held again on return, so callers must not rely on bus state they read before.
// `ready` runs with the lock held.
template <typename Ready>
Bench::Waited Bench::waitUntil(int ud, int timeoutCode, Lock& lock, Ready ready) {
    if (ready()) return Waited::ready;
    const std::optional<std::chrono::microseconds> timeout = gpib::timeoutDuration(timeoutCode);
    // Outside real time a timeout passes at once; a wait without one waits for another thread.
    if (timeout && !options_.realTime) return Waited::timedOut;
    // Counted per descriptor, since several threads may wait on one. stop() and setOnline() look
    // here to see whether there is a call to end.
    ++waiting_[ud];
    const auto woken = [&] { return ready() || stopped_.count(ud) > 0; };
    if (timeout)
        changed_.wait_for(lock, *timeout, woken);
    else
        changed_.wait(lock, woken);
    // The last waiter removes the stop mark and earlier ones leave it, so one ibstop ends them
    // all. With two threads waiting, the first counts down to 1 and keeps the mark; the second
    // reaches 0 and erases it. A stop wins even if the condition is met at the same time.
    if (--waiting_[ud] == 0) {
        waiting_.erase(ud);
        if (stopped_.erase(ud) > 0) return Waited::stopped;
    } else if (stopped_.count(ud) > 0) {
        return Waited::stopped;
    }
    return ready() ? Waited::ready : Waited::timedOut;
}

// nullptr means that the descriptor is not open; the board is always found.
DescriptorSettings* Bench::settingsFor(int ud) {
    return ud == kBoard ? &board_ : descriptors_.find(ud);
}

// The secondary address must match exactly: a device moved to 0x60 is not found at {2, 0}, and one
// without a secondary address is not found at {2, 0x60}.
BusDevice* Bench::deviceAt(Place place) {
    BusDevice* device = deviceAtAddress(place.first);
    if (!device || !device->present || device->secondaryAddress() != place.second) return nullptr;
    return device;
}

// Finds absent devices as well, which steering needs; bus traffic goes through deviceAt().
BusDevice* Bench::deviceAtAddress(int address) {
    const auto device = devices_.find(address);
    return device == devices_.end() ? nullptr : &device->second;
}

BusDevice* Bench::deviceFor(int ud) {
    const DescriptorSettings* settings = ud == kBoard ? nullptr : descriptors_.find(ud);
    if (!settings) return nullptr;
    return deviceAt({settings->pad, settings->sad});
}

bool Bench::serviceRequested() const {
    return std::any_of(devices_.begin(), devices_.end(), [](const auto& device) {
        return device.second.present && device.second.requestsService();
    });
}

// Builds the status of a call that succeeded. A device descriptor gets CMPL alone, and the board
// also shows its state at this moment, so callers must change the bus first and ask afterwards.
CallStatus Bench::done(int ud, long count) const {
    CallStatus status{sta::CMPL, 0, count};
    if (ud != kBoard) return status;
    if (controllerInCharge_) status.ibsta |= sta::CIC;
    // Attention is shown only while the board is in charge.
    if (controllerInCharge_ && attention_) status.ibsta |= sta::ATN;
    if (serviceRequested()) status.ibsta |= sta::SRQI;
    if (boardTalks_) status.ibsta |= sta::TACS;
    if (boardListens_) status.ibsta |= sta::LACS;
    return status;
}

void Bench::spend(std::chrono::microseconds busTime) const {
    if (options_.realTime) std::this_thread::sleep_for(busTime);
}

// Ends the poll and then unaddresses the talker and the listeners, so the next command starts from
// an empty bus.
void Bench::endSerialPoll() {
    sendCommand(command::SPD);
    sendCommand(command::UNT);
    sendCommand(command::UNL);
}

// Attention returns only if the board is in charge, as just the controller asserts it.
void Bench::takeControlBack() {
    attention_ = controllerInCharge_;
    boardListens_ = boardTalks_ = false;
}

// Clears who is in charge and who is addressed. Settings, descriptors and the remote enable line
// are left alone, so callers that need more do it themselves.
void Bench::resetBoard() {
    controllerInCharge_ = attention_ = false;
    listeners_.clear();
    talker_.reset();
    lastPrimary_.reset();
    boardListens_ = boardTalks_ = false;
}

}  // namespace sim
