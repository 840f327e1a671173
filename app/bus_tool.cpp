#include "app/bus_tool.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "app/step_watchdog.h"
#include "app/tool_signals.h"
#include "bus/status_byte.h"
#include "gpib/driver.h"
#include "text/quote_bytes.h"
#include "text/translated.h"

namespace {

using bus::kPressTimeoutMs;

// The longest reply a tool reads before it gives up on the message's end.
constexpr std::size_t kLongestReply = 1 << 20;

using text::translated;

using Kind = options::ToolRequest::Kind;

class ToolRun {
public:
    ToolRun(bus::MGPNI& gp, std::ostream& steps)
        : gp_(gp),
          steps_(steps),
          watchdog_(StepWatchdog::kLongestStep, [&steps](const std::string& step) {
              // The call cannot be taken back, nor the bus taken offline behind it.
              steps << "  " << StepWatchdog::hangLine(step) << std::endl;
              std::_Exit(1);
          }) {}

    // Makes the driver's call, watched for a driver that hangs.
    template <typename Call>
    auto call(const std::string& name, Call&& driverCall) {
        return watchdog_.watch(name, std::forward<Call>(driverCall));
    }

    // Writes the step's line; whether it succeeded. A call the driver lacks fails, and so does
    // every step once SIGINT or SIGTERM has come.
    bool step(const std::string& name, std::optional<uint16_t> status,
              const std::string& more = {}) {
        if (const int signal = ToolSignals::received(); signal != 0) {
            steps_ << "  "
                   << translated(TEXT_NOOP("BusTool",
                                           "%1: stopped by signal %2; the bus is taken offline"),
                                 {name, std::to_string(signal)})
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
        return said(name, *status, more);
    }

    // Writes the line of a call that was made; whether it succeeded.
    bool said(const std::string& name, uint16_t status, const std::string& more = {}) {
        const bool failed = (status & bus::kFailMask) != 0;
        steps_ << "  "
               << (failed ? translated(TEXT_NOOP("BusTool", "%1: %2 failed"),
                                       {name, gp_.GpStatusText()})
                          : translated(TEXT_NOOP("BusTool", "%1: %2 done%3"),
                                       {name, gp_.GpStatusText(), more}))
               << std::endl;
        return !failed;
    }

    bool open(int16_t address) {
        const std::array<int16_t, 2> list{address, -1};
        return step("GpInit", call("GpInit", [&] { return gp_.GpInit(0, list); })) &&
               step("GpSetTimeout",
                    call("GpSetTimeout",
                         [&] { return gp_.GpSetTimeout(address, kPressTimeoutMs); })) &&
               step("GpInterfaceClear",
                    call("GpInterfaceClear", [&] { return gp_.GpInterfaceClear(); }));
    }

    bool write(int16_t address, const std::string& bytes) {
        return step("GpWrite " + text::quoteBytes(bytes),
                    call("GpWrite", [&] { return gp_.GpWrite(address, bytes); }));
    }

    // Reads the whole reply: a read that fills its room without END is followed by another,
    // each a step of its own, until one ends the message.
    bool read(int16_t address, std::string& reply) {
        reply.clear();
        for (;;) {
            std::string buffer(bus::kToolReadRoom, ' ');
            int32_t count = bus::kToolReadRoom;
            const uint16_t status =
                call("GpRead", [&] { return gp_.GpRead(address, buffer, count); });
            const std::string_view part(buffer.data(), static_cast<std::size_t>(count));
            reply += part;
            if (!step("GpRead", status,
                      translated(TEXT_NOOP("BusTool", ", %1 bytes: %2"),
                                 {std::to_string(count), text::quoteBytes(part)})))
                return false;
            if ((status & gpib::sta::END) != 0 || count < bus::kToolReadRoom) return true;
            if (reply.size() >= kLongestReply) {
                steps_ << "  "
                       << translated(TEXT_NOOP("BusTool",
                                               "GpRead: the reply goes on past %1 bytes without "
                                               "END; reading stopped"),
                                     {std::to_string(reply.size())})
                       << std::endl;
                return false;
            }
        }
    }

    bool poll(int16_t address, uint8_t& statusByte) {
        const std::optional<uint16_t> status =
            call("GpSerialPoll", [&] { return gp_.GpSerialPoll(address, statusByte); });
        return step("GpSerialPoll", status,
                    status ? translated(TEXT_NOOP("BusTool", ", status byte %1"),
                                        {bus::statusByteText(statusByte)})
                           : std::string());
    }

    // Whether the bus went offline: a bus left online is a failure too.
    bool close() {
        const uint16_t status = call("GpCloseAll", [&] { return gp_.GpCloseAll(); });
        if ((status & bus::kFailMask) != 0) return said("GpCloseAll", status);
        steps_ << "  GpCloseAll: " << gp_.GpStatusText() << std::endl;
        return true;
    }

private:
    bus::MGPNI& gp_;
    std::ostream& steps_;
    StepWatchdog watchdog_;
};

// The tool's transfers on a bus brought online; whether each succeeded.
bool transfer(bus::MGPNI& gp, ToolRun& run, const options::ToolRequest& request,
              std::ostream& out) {
    const auto address = static_cast<int16_t>(request.address);
    uint8_t statusByte = 0;
    std::string reply;
    switch (request.kind) {
        case Kind::send:
            return run.write(address, request.bytes);
        case Kind::query:
            if (!run.write(address, request.bytes) || !run.read(address, reply)) return false;
            out << reply << std::flush;
            return true;
        case Kind::clear:
            return run.step("GpDeviceClear",
                            run.call("GpDeviceClear", [&] { return gp.GpDeviceClear(address); }));
        case Kind::waitSrq:
            if (!run.step("GpWaitServiceRequest", run.call("GpWaitServiceRequest", [&] {
                    return gp.GpWaitServiceRequest(kPressTimeoutMs);
                })))
                return false;
            [[fallthrough]];
        case Kind::serialPoll:
            if (!run.poll(address, statusByte)) return false;
            out << int{statusByte} << std::endl;
            return true;
    }
    return false;
}

}  // namespace

int runBusTool(bus::MGPNI& gp, const options::ToolRequest& request, std::ostream& out,
               std::ostream& steps) {
    const ToolSignals signals;
    ToolRun run(gp, steps);
    steps << translated(TEXT_NOOP("BusTool", "Address %1, as a press reaches it:"),
                        {std::to_string(request.address)})
          << std::endl;
    const bool succeeded =
        run.open(static_cast<int16_t>(request.address)) && transfer(gp, run, request, out);
    const bool closed = run.close();
    // Ended by a signal, as the shell tells it: 128 and the signal's number.
    if (const int signal = ToolSignals::received(); signal != 0) return 128 + signal;
    return succeeded && closed ? 0 : 1;
}
