/*
 * Turns option words for the simulated bench into a BenchSetup: the bench's options plus an error
 * text that stays empty on success. Each given option is dispatched on its id to a small reader
 * that parses the value and stores it. Failures don't throw; they put a translated message in the
 * setup's error, which the loop checks before taking the next option. Once the options are read
 * without error, a last pass checks the ones that depend on each other. Callers must test the
 * error first, because a refused setup can still hold the options read before the failure.
 */
#include "sim/bench_options.h"

#include <algorithm>
#include <string_view>

#include "gpib/calls.h"
#include "gpib/driver.h"
#include "gpib/driver_names.h"
#include "options/option_reader.h"
#include "options/tool_request.h"
#include "sim/fault_words.h"
#include "text/digits.h"
#include "text/quote_bytes.h"
#include "text/translated.h"

namespace sim {
namespace {

using options::GivenOption;
using options::readAddress;
using text::translated;

// Applies the bench's options one by one; the first bad value ends the reading.
class Reader {
public:
    explicit Reader(const options::ReadWords& read) : read_(read) {}

    // The error is tested before each option, so a later failure can't replace the first message.
    BenchSetup read() {
        for (const GivenOption& given : read_.given) {
            if (!setup_.error.empty()) break;
            readOption(given);
        }
        // Placement has to wait for the last option, since the words may come in any order: a
        // service request can be given before the reply that puts a device at its address.
        if (setup_.error.empty()) checkPlacement();
        return setup_;
    }

private:
    void readOption(const GivenOption& given) {
        using options::OptionId;
        const std::string_view name = given.name();
        // An option given without a value reads as an empty string here, so calling front() on an
        // empty list is avoided. Values after the first are ignored.
        const std::string value = given.values.empty() ? std::string() : given.values.front();
        switch (given.id()) {
            case OptionId::trace:
                setup_.traceFile = value;
                break;
            case OptionId::control:
                setup_.controlSocket = value;
                break;
            case OptionId::realTime:
                setup_.options.realTime = true;
                return;
            case OptionId::zaq:
                readPlace(name, value, setup_.options.zaqAddress);
                break;
            case OptionId::xdp:
                readPlace(name, value, setup_.options.xdpAddress);
                break;
            case OptionId::reply:
                readReply(value);
                break;
            case OptionId::fault:
                readFault(value);
                break;
            case OptionId::srq:
                readServiceRequest(value);
                break;
            case OptionId::sad:
                readSecondaryAddress(value);
                break;
            case OptionId::name:
                readDeviceName(value);
                break;
            default:
                return;  // the program's own
        }
        // Reached by the cases that break, even when their value was just refused. Real time and
        // the options left to the program return earlier, so they don't count as shaping the
        // bench.
        setup_.shaped = true;
    }

    // Assigns straight to the optional in the options, so the last of several placements wins,
    // unlike the replies, names and secondary addresses, where a repeat is refused. The word
    // "none" empties it, which takes the instrument off the bench.
    void readPlace(std::string_view name, std::string_view value, std::optional<int>& address) {
        if (value == "none") {
            address.reset();
            return;
        }
        address = readAddress(value);
        if (!address)
            fail(translated(TEXT_NOOP("OptionRefusal", "bad address in %1: %2"),
                            {name, text::quoteBytes(value)}));
    }

    void readReply(std::string_view value) {
        // Only the first '=' separates, so the reply may contain more of them: "5=A=B" gives the
        // address text "5" and the reply text "A=B".
        const std::size_t equals = value.find('=');
        if (equals == std::string_view::npos) {
            fail(translated(TEXT_NOOP("OptionRefusal", "missing '=' in %1: %2"),
                            {"--reply", text::quoteBytes(value)}));
            return;
        }
        const std::string_view addressText = value.substr(0, equals);
        const std::string_view replyText = value.substr(equals + 1);
        const std::optional<int> address = readAddress(addressText);
        if (!address) {
            fail(translated(TEXT_NOOP("OptionRefusal", "bad address in %1: %2"),
                            {"--reply", text::quoteBytes(addressText)}));
            return;
        }
        std::optional<std::string> reply = text::decodeEscapes(replyText);
        if (!reply) {
            fail(translated(TEXT_NOOP("OptionRefusal", "bad escape in %1: %2"),
                            {"--reply", text::quoteBytes(replyText)}));
            return;
        }
        // emplace leaves an existing entry alone and returns false in second, which is how a
        // repeated address is noticed; the first reply stays in the map.
        if (!setup_.options.replies.emplace(*address, std::move(*reply)).second)
            fail(translated(TEXT_NOOP("OptionRefusal", "%1 given twice for address %2"),
                            {"--reply", std::to_string(*address)}));
    }

    // Takes "#N" off the end of `text` ("--fault CALL#N=...", "--srq ADDR#N") into `count`, 1 or
    // more; without '#', count is 0. False, refused, when N is not such a number.
    bool takeCount(std::string_view& text, std::string_view option, const text::Translatable& bad,
                   int& count) {
        // Set before the search, so a text without '#' succeeds with 0, a value that can't be
        // typed: "#0" is refused below.
        count = 0;
        const std::size_t hash = text.find('#');
        if (hash == std::string_view::npos) return true;
        const std::string_view number = text.substr(hash + 1);
        const std::optional<int> read = text::parseDigits(number);
        if (!read || *read < 1) {
            fail(translated(bad, {option, text::quoteBytes(number)}));
            return false;
        }
        count = *read;
        // The text is shortened only on success: "5#2" leaves "5" with a count of 2, ready for the
        // caller to parse as an address.
        text = text.substr(0, hash);
        return true;
    }

    void readFault(std::string_view value) {
        const std::size_t equals = value.find('=');
        if (equals == std::string_view::npos) {
            fail(translated(TEXT_NOOP("OptionRefusal", "missing '=' in %1: %2"),
                            {"--fault", text::quoteBytes(value)}));
            return;
        }
        // The '=' is split off before the count is looked for, so a '#' in the words after it is
        // never taken for a call number.
        std::string_view call = value.substr(0, equals);
        Fault fault;
        if (!takeCount(call, "--fault", TEXT_NOOP("OptionRefusal", "bad call number in %1: %2"),
                       fault.nth))
            return;
        // An empty string means the words were accepted and have been read into the fault;
        // otherwise the string is the finished message, passed on as it is.
        if (std::string refused = readFaultWords("--fault", call, value.substr(equals + 1), fault);
            !refused.empty()) {
            fail(std::move(refused));
            return;
        }
        // Faults are appended in the order given with no check for duplicates, so several may name
        // the same call.
        setup_.options.faults.push_back(std::move(fault));
    }

    // NAME=VALUE split at its first '='; nullopt, refused, without one.
    std::optional<std::pair<std::string_view, std::string_view>> pairOf(std::string_view option,
                                                                        std::string_view value) {
        const std::size_t equals = value.find('=');
        if (equals == std::string_view::npos) {
            fail(translated(TEXT_NOOP("OptionRefusal", "missing '=' in %1: %2"),
                            {option, text::quoteBytes(value)}));
            return std::nullopt;
        }
        // Both halves are views into the caller's value and own nothing, so whoever keeps one must
        // copy it, as the device name reader does.
        return std::pair{value.substr(0, equals), value.substr(equals + 1)};
    }

    void readSecondaryAddress(std::string_view value) {
        const auto pair = pairOf("--sad", value);
        if (!pair) return;
        const std::optional<int> address = readAddress(pair->first);
        const std::optional<int> sad = text::parseDigits(pair->second);
        // The secondary address is expected in its bus form, 0x60 added to 0 through 30, so 96 to
        // 126 passes; a plain 1 is refused, and so is 127.
        if (!address || !sad || *sad < 0x60 || *sad > 0x7E) {
            fail(translated(TEXT_NOOP("OptionRefusal", "bad address in %1: %2"),
                            {"--sad", text::quoteBytes(value)}));
            return;
        }
        if (!setup_.options.secondaryAddresses.emplace(*address, *sad).second)
            fail(translated(TEXT_NOOP("OptionRefusal", "%1 given twice for address %2"),
                            {"--sad", std::to_string(*address)}));
    }

    void readDeviceName(std::string_view value) {
        const auto pair = pairOf("--name", value);
        if (!pair) return;
        const std::optional<int> address = readAddress(pair->second);
        // Here the address follows the '=' and the name comes first. The name gpib0 is refused
        // because it already belongs to the board. The placement check doesn't look at names, so
        // one may point to an address with no device.
        if (pair->first.empty() || pair->first == "gpib0" || !address) {
            fail(translated(TEXT_NOOP("OptionRefusal", "bad name or address in %1: %2"),
                            {"--name", text::quoteBytes(value)}));
            return;
        }
        // The name is the key: two names may share an address, but one name can't be given twice,
        // even for the same address.
        if (!setup_.options.deviceNames.emplace(std::string(pair->first), *address).second)
            fail(translated(TEXT_NOOP("OptionRefusal", "%1 given twice for %2"),
                            {"--name", text::quoteBytes(pair->first)}));
    }

    void readServiceRequest(std::string_view value) {
        std::string_view addressText = value;
        ServiceRequest request;
        if (!takeCount(addressText, "--srq",
                       TEXT_NOOP("OptionRefusal", "bad message count in %1: %2"),
                       request.afterMessages))
            return;
        const std::optional<int> address = readAddress(addressText);
        if (!address) {
            fail(translated(TEXT_NOOP("OptionRefusal", "bad address in %1: %2"),
                            {"--srq", text::quoteBytes(addressText)}));
            return;
        }
        request.address = *address;
        std::vector<ServiceRequest>& requests = setup_.options.serviceRequests;
        // Requests are kept in a vector, which doesn't prevent duplicates by itself, hence this
        // search. Only the address is compared, so "5" and "5#2" together are refused.
        if (std::any_of(requests.begin(), requests.end(),
                        [&](const ServiceRequest& r) { return r.address == request.address; })) {
            fail(translated(TEXT_NOOP("OptionRefusal", "%1 given twice for address %2"),
                            {"--srq", std::to_string(request.address)}));
            return;
        }
        requests.push_back(request);
    }

    void checkPlacement() {
        const BenchOptions& options = setup_.options;
        // The first test is needed because two empty optionals compare equal: with both
        // instruments set to "none", the comparison alone would report a clash and then read an
        // empty address.
        if (options.zaqAddress && options.zaqAddress == options.xdpAddress) {
            fail(translated(TEXT_NOOP("OptionRefusal", "two instruments at address %1"),
                            {std::to_string(*options.zaqAddress)}));
            return;
        }
        // A secondary address, like a service request, belongs to a device that is there.
        const auto isDevice = [&options](int address) {
            // An int never equals an empty optional, so an instrument that was left out matches no
            // address. A device that exists only through its reply counts too.
            return address == options.zaqAddress || address == options.xdpAddress ||
                   options.replies.contains(address);
        };
        for (const auto& [address, sad] : options.secondaryAddresses)
            if (!isDevice(address)) {
                fail(translated(TEXT_NOOP("OptionRefusal", "%1: no device at address %2"),
                                {"--sad", std::to_string(address)}));
                return;
            }
        // A device requests service only where one is: an instrument or a --reply's device.
        for (const ServiceRequest& request : options.serviceRequests)
            if (request.address != options.zaqAddress && request.address != options.xdpAddress &&
                !options.replies.contains(request.address)) {
                fail(translated(TEXT_NOOP("OptionRefusal", "%1: no device at address %2"),
                                {"--srq", std::to_string(request.address)}));
                return;
            }
    }

    // Only records the message; control returns to the caller, which has to leave by itself. A
    // second call would overwrite the first text.
    void fail(std::string message) { setup_.error = std::move(message); }

    // Held by reference, so the words must outlive the reader. The reader is a temporary used
    // within a single expression, which keeps that true.
    const options::ReadWords& read_;
    BenchSetup setup_;
};

}  // namespace

// For a program that has already read its words: options that aren't the bench's are passed over
// here without an error.
BenchSetup readBenchSetup(const options::ReadWords& read) {
    return Reader(read).read();
}

// If the words themselves can't be read, the setup returned carries that error and otherwise
// default values; no option is applied.
BenchSetup parseBenchOptions(const std::vector<std::string>& words) {
    const options::ReadWords read = options::readOptionWords(options::Program::benchLibrary, words);
    if (!read.error.empty()) {
        BenchSetup refused;
        refused.error = read.error;
        return refused;
    }
    return readBenchSetup(read);
}

}  // namespace sim
