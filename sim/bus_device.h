#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gpib/status_bits.h"
#include "sim/module.h"

namespace sim {

// One device listening and talking at an address of the bench's bus: a module, a module whose
// queries are all answered with a fixed text, or a bare device that accepts every message and
// answers every query with its fixed text. It keeps the reply that the controller has not read.
class BusDevice {
public:
    BusDevice(std::unique_ptr<Module> module, std::optional<std::string> fixedReply);

    // Data bytes from the controller while the device listens. A message ends with the byte sent
    // with EOI or with a line feed, the modules' terminator; bytes before either wait for more.
    void receive(std::string_view bytes, bool eoi);

    // One whole message from the controller. A trailing CR/LF is not part of the command. Any
    // message discards a reply not yet read; a query then queues its new reply.
    void listen(std::string_view message);

    struct Talk {
        std::string bytes;
        bool end = false;  // the last byte of the reply or the eos character was sent
    };
    // How a read ends at an end-of-string byte: the byte, and whether all 8 bits are compared.
    struct EndOfString {
        char byte = 0;
        bool eightBits = false;
    };
    // Sends at most maxBytes (> 0) of the queued reply, stopping after the eos byte when one is
    // given; what is not sent stays queued. nullopt when nothing is queued.
    std::optional<Talk> talk(std::size_t maxBytes, std::optional<EndOfString> eos);
    bool hasReply() const { return !output_.empty(); }

    // The device requests service once it has heard this many messages from now (0: at once).
    void requestServiceAfter(int messages);
    bool requestsService() const { return requestsService_; }
    // The status byte a serial poll reads: MAV while a reply is queued, RQS while the device
    // requests service. The poll that reads RQS ends the request.
    unsigned char serialPoll();
    // The status byte as the next poll would read it, the request left as it is.
    unsigned char statusByte() const {
        return static_cast<unsigned char>((output_.empty() ? 0 : gpib::stb::MAV) |
                                          (requestsService_ ? gpib::stb::RQS : 0));
    }
    // Device clear: the queued reply and a message not yet ended are discarded.
    void clear() {
        output_.clear();
        input_.clear();
    }

    // The secondary address it answers at (0x60 to 0x7E), 0 for none.
    int secondaryAddress() const { return sad_; }
    void setSecondaryAddress(int sad) { sad_ = sad; }

    // The module behind the device; nullptr for a bare device.
    Module* module() { return module_.get(); }
    const Module* module() const { return module_.get(); }

    // On the bus; taken off, the device neither listens nor talks, and keeps its state.
    bool present = true;

private:
    std::unique_ptr<Module> module_;
    std::optional<std::string> fixedReply_;
    std::string output_;
    std::string input_;  // a message not yet ended
    int sad_ = 0;
    std::optional<int> messagesBeforeRequest_;  // counts down to the service request
    bool requestsService_ = false;
};

}  // namespace sim
