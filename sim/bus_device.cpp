/*
 * Turns the bytes a controller sends into whole messages and hands the replies back in pieces.
 * receive() gathers bytes in input_ and passes each finished message to listen(), which replaces
 * output_ with the new reply or leaves it empty; talk() then takes bytes from the front of
 * output_. The status byte is worked out from output_ and requestsService_, so reading a reply to
 * its end also drops MAV.
 */
#include "sim/bus_device.h"

#include <algorithm>
#include <utility>

namespace sim {

BusDevice::BusDevice(std::unique_ptr<Module> module, std::optional<std::string> fixedReply)
    : module_(std::move(module)), fixedReply_(std::move(fixedReply)) {}

void BusDevice::requestServiceAfter(int messages) {
    messagesBeforeRequest_ = messages;
    if (messages == 0) requestsService_ = true;
}

unsigned char BusDevice::serialPoll() {
    const unsigned char polled = statusByte();
    requestsService_ = false;
    return polled;
}

void BusDevice::receive(std::string_view bytes, bool eoi) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t lineEnd = bytes.find('\n', at);
        if (lineEnd == std::string_view::npos) {
            input_.append(bytes.substr(at));
            break;
        }
        input_.append(bytes.substr(at, lineEnd + 1 - at));
        at = lineEnd + 1;
        // input_ is emptied as its text is handed over, so the next line starts afresh: "A?\nB?\n"
        // makes two messages, and the second discards the first's reply.
        listen(std::exchange(input_, {}));
    }
    // A message of no bytes ends at once: the controller sent only its end.
    if (eoi && (!input_.empty() || bytes.empty())) listen(std::exchange(input_, {}));
}

void BusDevice::listen(std::string_view message) {
    // Set to 2, the count falls to 1, then to 0, which raises the request; at 0 it stays, so later
    // messages raise none.
    if (messagesBeforeRequest_ && *messagesBeforeRequest_ > 0 && --*messagesBeforeRequest_ == 0)
        requestsService_ = true;
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.remove_suffix(1);
    output_.clear();
    if (fixedReply_ && message.find('?') != std::string_view::npos) {
        output_ = *fixedReply_;
        return;
    }
    if (!module_) return;
    if (std::optional<std::string> reply = module_->receive(message)) output_ = *reply + "\r\n";
}

std::optional<BusDevice::Talk> BusDevice::talk(std::size_t maxBytes,
                                               std::optional<EndOfString> eos) {
    if (output_.empty()) return std::nullopt;
    std::size_t length = std::min(maxBytes, output_.size());
    bool end = length == output_.size();
    if (eos) {
        const unsigned mask = eos->eightBits ? 0xFF : 0x7F;
        const auto matches = [&](char c) {
            return ((static_cast<unsigned char>(c) ^ static_cast<unsigned char>(eos->byte)) &
                    mask) == 0;
        };
        const std::size_t eosAt = static_cast<std::size_t>(
            std::find_if(output_.begin(), output_.end(), matches) - output_.begin());
        // With "AB\nCD" queued, maxBytes 10 and eos '\n', eosAt is 2: "AB\n" is sent with end set,
        // and "CD" stays.
        if (eosAt < length) {
            length = eosAt + 1;
            end = true;
        }
    }
    Talk sent{output_.substr(0, length), end};
    output_.erase(0, length);
    return sent;
}

}  // namespace sim
