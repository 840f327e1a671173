#include "app/bus_tool.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "app/step_line.h"
#include "app/step_watchdog.h"
#include "app/tool_signals.h"
#include "bus/cycle.h"
#include "bus/status_byte.h"
#include "gpib/driver.h"
#include "text/quote_bytes.h"
#include "text/translated.h"

namespace {

using bus::kPressTimeoutMs;
using Kind = bus::CycleStep::Kind;

// The longest reply a tool reads before it gives up on the message's end.
constexpr std::size_t kLongestReply = 1 << 20;

using text::translated;

// Writes each step of the tool's cycle with its status text, each driver call watched for a
// driver that hangs. A step fails when its call failed or is lacking, and every step once SIGINT
// or SIGTERM has come; the close is said whatever came.
class ToolSteps final : public bus::CycleObserver {
public:
    ToolSteps(const bus::MGPNI& gp, std::ostream& steps)
        : gp_(gp),
          steps_(steps),
          watchdog_(StepWatchdog::kLongestStep, [&steps](const std::string& step) {
              // The call cannot be taken back, nor the bus taken offline behind it.
              steps << "  " << StepWatchdog::hangLine(step) << std::endl;
              std::_Exit(1);
          }) {}

    void stepStarts(const bus::CycleStep& step) override {
        watchdog_.begin(std::string(bus::operationName(step.kind)));
    }

    bool stepEnded(const bus::CycleStep& step, std::optional<uint16_t> status) override {
        watchdog_.end();
        const std::string name(bus::operationName(step.kind));
        if (step.kind == Kind::closeAll) {
            // A bus left online is a failure too.
            if (bus::statusFailed(*status)) return said(name, *status);
            steps_ << "  GpCloseAll: " << gp_.GpStatusText() << std::endl;
            return true;
        }
        if (const int signal = ToolSignals::received(); signal != 0) {
            steps_ << "  "
                   << translated(TEXT_NOOP("BusTool",
                                           "%1: stopped by signal %2; the bus is taken offline"),
                                 {shownName(step), std::to_string(signal)})
                   << std::endl;
            return false;
        }
        if (!status) {
            steps_ << "  "
                   << translated(TEXT_NOOP("BusTool", "%1: the driver library lacks this call"),
                                 {name})
                   << std::endl;
            return false;
        }
        return said(shownName(step), *status, more(step));
    }

    void say(const std::string& line) { steps_ << "  " << line << std::endl; }

private:
    // The step as its line names it: a write with the bytes it sent.
    static std::string shownName(const bus::CycleStep& step) {
        const std::string name(bus::operationName(step.kind));
        return step.kind == Kind::write ? name + " " + text::quoteBytes(step.bytes) : name;
    }

    // What a successful step's line says after "done".
    static std::string more(const bus::CycleStep& step) {
        if (step.kind == Kind::read)
            return translated(TEXT_NOOP("BusTool", ", %1 bytes: %2"),
                              {std::to_string(step.bytes.size()), text::quoteBytes(step.bytes)});
        if (step.kind == Kind::serialPoll)
            return translated(TEXT_NOOP("BusTool", ", status byte %1"),
                              {bus::statusByteText(step.statusByte)});
        return {};
    }

    // Writes the line of a call that was made; whether it succeeded.
    bool said(const std::string& name, uint16_t status, const std::string& more = {}) {
        steps_ << stepLine(gp_, name, status, more) << std::endl;
        return !bus::statusFailed(status);
    }

    const bus::MGPNI& gp_;
    std::ostream& steps_;
    StepWatchdog watchdog_;
};

// Reads the whole reply: a read that fills its room without END is followed by another, each a
// step of its own, until one ends the message.
bool readWhole(bus::BusCycle& cycle, ToolSteps& steps, std::string& reply) {
    reply.clear();
    for (;;) {
        std::string part;
        if (!cycle.read(bus::kToolReadRoom, part)) return false;
        reply += part;
        if ((*cycle.lastStatus() & gpib::sta::END) != 0 ||
            part.size() < static_cast<std::size_t>(bus::kToolReadRoom))
            return true;
        if (reply.size() >= kLongestReply) {
            steps.say(translated(TEXT_NOOP("BusTool",
                                           "GpRead: the reply goes on past %1 bytes without "
                                           "END; reading stopped"),
                                 {std::to_string(reply.size())}));
            return false;
        }
    }
}

// The tool's transfers on a bus brought online; whether each succeeded.
bool transfer(bus::BusCycle& cycle, ToolSteps& steps, const options::ToolRequest& request,
              std::ostream& out) {
    using ToolKind = options::ToolRequest::Kind;
    uint8_t statusByte = 0;
    std::string reply;
    switch (request.kind) {
        case ToolKind::send:
            return cycle.write(request.bytes);
        case ToolKind::query:
            if (!cycle.write(request.bytes) || !readWhole(cycle, steps, reply)) return false;
            out << reply << std::flush;
            return true;
        case ToolKind::clear:
            return cycle.deviceClear();
        case ToolKind::waitSrq:
            if (!cycle.waitServiceRequest(kPressTimeoutMs)) return false;
            [[fallthrough]];
        case ToolKind::serialPoll:
            if (!cycle.serialPoll(statusByte)) return false;
            out << int{statusByte} << std::endl;
            return true;
    }
    return false;
}

}  // namespace

int runBusTool(bus::MGPNI& gp, const options::ToolRequest& request, std::ostream& out,
               std::ostream& steps) {
    const ToolSignals signals;
    ToolSteps observer(gp, steps);
    bus::BusCycle cycle(gp, observer);
    steps << translated(TEXT_NOOP("BusTool", "Address %1, as a press reaches it:"),
                        {std::to_string(request.address)})
          << std::endl;
    const bool succeeded = cycle.openTarget(static_cast<int16_t>(request.address)) &&
                           transfer(cycle, observer, request, out);
    const bool closed = cycle.close();
    // Ended by a signal, as the shell tells it: 128 and the signal's number.
    if (const int signal = ToolSignals::received(); signal != 0) return 128 + signal;
    return succeeded && closed ? 0 : 1;
}
