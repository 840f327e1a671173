#include "app/driver_check.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/device_file.h"
#include "app/driver_advice.h"
#include "app/step_watchdog.h"
#include "bus/mgpni.h"
#include "gpib/driver_names.h"
#include "text/quote_bytes.h"
#include "text/translated.h"

namespace {

constexpr int kBoardIndex = 0;
using bus::kPressTimeoutMs;

using text::translated;

// A path from the system as the system writes it, its control bytes escaped: on Windows, where no
// file name holds '"', its backslashes are left single.
std::string shownPath(const std::string& path) {
#ifdef _WIN32
    return text::escapeControlBytes(path);
#else
    return text::escapeBytes(path);
#endif
}

void reportLibraries(const gpib::LoadReport& report, std::ostream& out) {
    out << translated(TEXT_NOOP("DriverCheck", "Driver library, tried in order:")) << '\n';
    for (const gpib::LoadAttempt& attempt : report.passedOver)
        out << "  "
            << translated(TEXT_NOOP("DriverCheck", "%1: passed over (%2)"),
                          {attempt.library, text::escapeBytesKeepingText(attempt.reason)})
            << '\n';
    if (report.loaded())
        out << "  "
            << translated(TEXT_NOOP("DriverCheck", "%1: loaded from %2"),
                          {report.loadedLibrary, shownPath(report.loadedPath)})
            << '\n';
    else
        out << "  " << translated(TEXT_NOOP("DriverCheck", "none loaded")) << "\n  "
            << translated(TEXT_NOOP("DriverCheck", "%1 %2"),
                          {translated(driverAdvice().install), translated(driverAdvice().searched)})
            << '\n';
}

// Brings board 0 online as a press does, each step with its status text; whether it came online.
bool bringBoardOnline(bus::MGPNI& gp, StepWatchdog& watchdog, std::ostream& out) {
    out << translated(TEXT_NOOP("DriverCheck", "Board %1, brought online as a press does:"),
                      {std::to_string(kBoardIndex)})
        << '\n';
    const std::array<int16_t, 1> noDevices{-1};
    const struct {
        const char* name;
        std::function<uint16_t()> run;
    } steps[] = {
        {"GpInit", [&] { return gp.GpInit(kBoardIndex, noDevices); }},
        {"GpSetTimeout", [&] { return gp.GpSetTimeout(kBoardIndex, kPressTimeoutMs); }},
        {"GpInterfaceClear", [&] { return gp.GpInterfaceClear(); }},
    };
    for (const auto& step : steps) {
        const bool failed = (watchdog.watch(step.name, step.run) & bus::kFailMask) != 0;
        out << "  "
            << translated(failed ? TEXT_NOOP("BusTool", "%1: %2 failed")
                                 : TEXT_NOOP("BusTool", "%1: %2 done%3"),
                          {step.name, gp.GpStatusText(), ""})
            << '\n';
        if (failed) return false;
    }
    return true;
}

// The addresses where ibln finds a listener; nullopt when the driver has no ibln.
std::optional<std::vector<int>> findListeners(bus::MGPNI& gp, StepWatchdog& watchdog,
                                              std::ostream& out) {
    std::vector<int> listeners;
    for (int pad = 0; pad <= gpib::kHighestAddress; ++pad) {
        bool listening = false;
        const std::optional<uint16_t> status =
            watchdog.watch("ibln at address " + std::to_string(pad),
                           [&] { return gp.GpFindListener(static_cast<int16_t>(pad), listening); });
        if (!status) return std::nullopt;
        if ((*status & gpib::sta::ERR) != 0) {
            const int code = gp.GpLastStatus.Error;
            out << "  "
                << translated(
                       TEXT_NOOP("DriverCheck", "ibln at address %1 failed: iberr %2"),
                       {std::to_string(pad), gpib::errorName(code).value_or(std::to_string(code))})
                << '\n';
            continue;
        }
        if (listening) listeners.push_back(pad);
    }
    return listeners;
}

std::string addressList(const std::vector<int>& addresses) {
    std::string text;
    for (const int address : addresses)
        text += (text.empty() ? "" : ", ") + std::to_string(address);
    return text.empty() ? translated(TEXT_NOOP("DriverCheck", "none")) : text;
}

// What the check says of board 0's device file. Once the board is online, a driver that uses the
// file holds it open; one that does not is said not to use it, whatever the file's state.
void reportDeviceFile(const std::string& deviceFile, const gpib::LoadReport& report, bool online,
                      std::ostream& out) {
    out << translated(TEXT_NOOP("DriverCheck", "Device file of board %1:"),
                      {std::to_string(kBoardIndex)})
        << '\n';
    if (online && !processHoldsOpen(deviceFile)) {
        out << "  "
            << translated(TEXT_NOOP("DriverCheck",
                                    "%1: not used by %2, with which board %3 came online without "
                                    "opening it"),
                          {deviceFile, shownPath(report.loadedPath), std::to_string(kBoardIndex)})
            << '\n';
        return;
    }
    for (const std::string& line : deviceFileLines(deviceFile, deviceFileAccess(deviceFile)))
        out << "  " << line << '\n';
}

}  // namespace

int runDriverCheck(const gpib::LibraryDriver& library, gpib::Driver& driver, std::ostream& out) {
    // Each line reaches a pipe or a file as it is written, also when a step then hangs.
    out << std::unitbuf;
    StepWatchdog watchdog(StepWatchdog::kLongestStep, [&out](const std::string& step) {
        out << "  " << StepWatchdog::hangLine(step) << '\n'
            << translated(TEXT_NOOP("DriverCheck", "Verdict: not ready: the driver hangs in %1"),
                          {step})
            << '\n';
        std::_Exit(1);
    });
    const gpib::LoadReport report =
        watchdog.watch(translated(TEXT_NOOP("DriverCheck", "loading the driver library")),
                       [&] { return library.loadReport(); });
    reportLibraries(report, out);
    const std::optional<std::string> deviceFile = boardDeviceFile();
    if (!report.loaded()) {
        if (deviceFile) reportDeviceFile(*deviceFile, report, false, out);
        out << translated(TEXT_NOOP("DriverCheck",
                                    "Verdict: not ready: no GPIB driver library could be loaded"))
            << '\n';
        return 1;
    }
    bus::MGPNI gp(driver);
    const bool online = bringBoardOnline(gp, watchdog, out);
    if (deviceFile) reportDeviceFile(*deviceFile, report, online, out);
    std::string listened;
    if (online) {
        out << translated(
                   TEXT_NOOP("DriverCheck", "Listeners, asked with ibln at addresses 0 to %1:"),
                   {std::to_string(gpib::kHighestAddress)})
            << '\n';
        const std::optional<std::vector<int>> listeners = findListeners(gp, watchdog, out);
        listened = listeners
                       ? addressList(*listeners)
                       : translated(TEXT_NOOP("DriverCheck", "unknown (the driver lacks ibln)"));
        out << "  " << listened << '\n';
    }
    out << translated(TEXT_NOOP("DriverCheck", "Board %1, taken offline as a press ends:"),
                      {std::to_string(kBoardIndex)})
        << '\n';
    watchdog.watch("GpCloseAll", [&] { return gp.GpCloseAll(), 0; });
    out << "  GpCloseAll: " << gp.GpStatusText() << '\n';
    if (!online) {
        out << translated(TEXT_NOOP("DriverCheck",
                                    "Verdict: not ready: board %1 did not come online with %2"),
                          {std::to_string(kBoardIndex), shownPath(report.loadedPath)})
            << '\n';
        return 1;
    }
    out << translated(TEXT_NOOP("DriverCheck",
                                "Verdict: ready: board %1 is online with %2; "
                                "listeners: %3"),
                      {std::to_string(kBoardIndex), shownPath(report.loadedPath), listened})
        << '\n';
    return 0;
}
