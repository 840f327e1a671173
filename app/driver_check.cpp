/*
 * Takes a driver from loading through opening the board to closing it, and ends in a verdict line
 * and an exit status. BusCycle makes the bus calls and tells CheckSteps before and after each: the
 * observer starts and stops the watchdog, writes the step's line and answers whether to go on. The
 * load and the bus steps share one watchdog, whose handler writes its own verdict and ends the
 * process. The device file is looked at between opening and closing, while an open file can still
 * show that the driver uses it.
 */
#include "app/driver_check.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/device_file.h"
#include "app/driver_advice.h"
#include "app/step_line.h"
#include "app/step_watchdog.h"
#include "bus/cycle.h"
#include "bus/mgpni.h"
#include "gpib/driver_names.h"
#include "text/quote_bytes.h"
#include "text/translated.h"

namespace {

using bus::kBoard;
using Kind = bus::CycleStep::Kind;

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

// Writes the check's steps on the bus, each driver call watched: bringing board 0 online with the
// status text of each step, stopping at the first failure; the listeners asked, going past an
// address that fails with ERR, said in a line; the close with its status text.
class CheckSteps final : public bus::CycleObserver {
public:
    // Keeps references only, so the bus, the watchdog and the stream must outlive it.
    CheckSteps(const bus::MGPNI& gp, StepWatchdog& watchdog, std::ostream& out)
        : gp_(gp), watchdog_(watchdog), out_(out) {}

    void stepStarts(const bus::CycleStep& step) override {
        // The address is part of the step's name, so that a hang at address 5 is reported as "ibln
        // at address 5" and not just as ibln.
        watchdog_.begin(step.kind == Kind::findListener
                            ? "ibln at address " + std::to_string(step.address)
                            : std::string(bus::operationName(step.kind)));
    }

    bool stepEnded(const bus::CycleStep& step, std::optional<uint16_t> status) override {
        // The watch ends before the line is written, so a slow output is not taken for a hanging
        // driver.
        watchdog_.end();
        switch (step.kind) {
            case Kind::findListener:
                // No status means that the library lacks ibln. Asking further addresses would be
                // no use, and the list is then given as unknown.
                if (!status) return false;
                if ((*status & gpib::sta::ERR) != 0) {
                    const int code = gp_.GpLastStatus.Error;
                    // An error code without a name is shown as its number.
                    out_ << "  "
                         << translated(
                                TEXT_NOOP("DriverCheck", "ibln at address %1 failed: iberr %2"),
                                {std::to_string(step.address),
                                 gpib::errorName(code).value_or(std::to_string(code))})
                         << '\n';
                }
                // True even after ERR: one failing address must not keep the later ones from being
                // asked.
                return true;
            case Kind::closeAll:
                out_ << "  GpCloseAll: " << gp_.GpStatusText() << '\n';
                // The close has no say in the verdict, which rests on whether the board came
                // online.
                return true;
            default:
                out_ << stepLine(gp_, std::string(bus::operationName(step.kind)), *status) << '\n';
                // False stops the opening at this step, so the later ones are not tried on a board
                // that is not ready.
                return bus::stepSucceeded(status);
        }
    }

private:
    const bus::MGPNI& gp_;
    StepWatchdog& watchdog_;
    std::ostream& out_;
};

std::string addressList(const std::vector<int>& addresses) {
    std::string text;
    // The separator goes before each address but the first: 3 and 9 give "3, 9", and an empty list
    // gives "none".
    for (const int address : addresses)
        text += (text.empty() ? "" : ", ") + std::to_string(address);
    return text.empty() ? translated(TEXT_NOOP("DriverCheck", "none")) : text;
}

// What the check says of board 0's device file. Once the board is online, a driver that uses the
// file holds it open; one that does not is said not to use it, whatever the file's state.
void reportDeviceFile(const std::string& deviceFile, const gpib::LoadReport& report, bool online,
                      std::ostream& out) {
    out << translated(TEXT_NOOP("DriverCheck", "Device file of board %1:"),
                      {std::to_string(kBoard)})
        << '\n';
    // Only an online board settles this: before that, a file that is not open says nothing about
    // the driver, so its presence and access are reported instead.
    if (online && !processHoldsOpen(deviceFile)) {
        out << "  "
            << translated(TEXT_NOOP("DriverCheck",
                                    "%1: not used by %2, with which board %3 came online without "
                                    "opening it"),
                          {deviceFile, shownPath(report.loadedPath), std::to_string(kBoard)})
            << '\n';
        // Access to a file the driver does not use has no bearing on the board, so those lines are
        // left out.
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
        // A hung call cannot be unwound, so the process ends here without destructors and without
        // closing the board. _Exit need not flush streams either; the unitbuf set above has
        // already sent the verdict out.
        std::_Exit(1);
    });
    // Loading runs the library's own start-up code, which can hang as a bus call can, so it is
    // watched under a name of its own.
    const gpib::LoadReport report =
        watchdog.watch(translated(TEXT_NOOP("DriverCheck", "loading the driver library")),
                       [&] { return library.loadReport(); });
    reportLibraries(report, out);
    const std::optional<std::string> deviceFile = boardDeviceFile();
    if (!report.loaded()) {
        // With no library there is no board to open, but the file's lines may still help the
        // operator with the set-up.
        if (deviceFile) reportDeviceFile(*deviceFile, report, false, out);
        out << translated(TEXT_NOOP("DriverCheck",
                                    "Verdict: not ready: no GPIB driver library could be loaded"))
            << '\n';
        return 1;
    }
    bus::MGPNI gp(driver);
    CheckSteps steps(gp, watchdog, out);
    bus::BusCycle cycle(gp, steps);
    out << translated(TEXT_NOOP("DriverCheck", "Board %1, brought online as a press does:"),
                      {std::to_string(kBoard)})
        << '\n';
    const bool online = cycle.openBoard();
    // This must come before the close, after which a driver may have let go of the file and would
    // wrongly be said not to use it.
    if (deviceFile) reportDeviceFile(*deviceFile, report, online, out);
    std::string listened;
    if (online) {
        out << translated(
                   TEXT_NOOP("DriverCheck", "Listeners, asked with ibln at addresses 0 to %1:"),
                   {std::to_string(gpib::kHighestAddress)})
            << '\n';
        std::vector<int> listeners;
        // A search that ran to its end without an answer gives "none"; one that was broken off
        // gives "unknown", even if addresses were found before.
        listened = cycle.findListeners(0, gpib::kHighestAddress, listeners)
                       ? addressList(listeners)
                       : translated(TEXT_NOOP("DriverCheck", "unknown (the driver lacks ibln)"));
        out << "  " << listened << '\n';
    }
    out << translated(TEXT_NOOP("DriverCheck", "Board %1, taken offline as a press ends:"),
                      {std::to_string(kBoard)})
        << '\n';
    // Called also when the opening failed, since the steps before the failure may have left
    // something online.
    cycle.close();
    if (!online) {
        out << translated(TEXT_NOOP("DriverCheck",
                                    "Verdict: not ready: board %1 did not come online with %2"),
                          {std::to_string(kBoard), shownPath(report.loadedPath)})
            << '\n';
        return 1;
    }
    // Listeners are told but not required: with "none" or "unknown" in the line the board is still
    // ready and the status is 0.
    out << translated(TEXT_NOOP("DriverCheck",
                                "Verdict: ready: board %1 is online with %2; "
                                "listeners: %3"),
                      {std::to_string(kBoard), shownPath(report.loadedPath), listened})
        << '\n';
    return 0;
}
