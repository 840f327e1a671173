#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sim/module.h"

namespace sim {

// One device listening and talking at an address of the bench's bus: a module, a module whose
// queries are all answered with a fixed text, or a bare device that accepts every message and
// answers every query with its fixed text. It keeps the reply that the controller has not read.
class BusDevice {
public:
    BusDevice(std::unique_ptr<Module> module, std::optional<std::string> fixedReply);

    // One whole message from the controller. A trailing CR/LF is not part of the command. Any
    // message discards a reply not yet read; a query then queues its new reply.
    void listen(std::string_view message);

    struct Talk {
        std::string bytes;
        bool end = false;  // the last byte of the reply or the eos character was sent
    };
    // Sends at most maxBytes (> 0) of the queued reply, stopping after the eos character when one
    // is given; what is not sent stays queued. nullopt when nothing is queued.
    std::optional<Talk> talk(std::size_t maxBytes, std::optional<char> eos);

    // The device requests service once it has heard this many messages from now (0: at once).
    void requestServiceAfter(int messages);
    bool requestsService() const { return requestsService_; }
    // The status byte a serial poll reads: MAV while a reply is queued, RQS while the device
    // requests service. The poll that reads RQS ends the request.
    unsigned char serialPoll();
    // Device clear: the queued reply is discarded.
    void clear() { output_.clear(); }

    static constexpr unsigned char kMav = 0x10;
    static constexpr unsigned char kRqs = 0x40;

private:
    std::unique_ptr<Module> module_;
    std::optional<std::string> fixedReply_;
    std::string output_;
    std::optional<int> messagesBeforeRequest_;  // counts down to the service request
    bool requestsService_ = false;
};

}  // namespace sim
