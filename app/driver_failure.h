#pragma once

#include <QMessageBox>
#include <QString>

#include <memory>

#include "gpib/load_report.h"

namespace bus {
class MGPNI;
}
namespace gpib {
class LibraryDriver;
}
class ZAQ415XDP926;

// What the operator is told when no driver library loads, in the user's language: a few short
// sentences (what is missing, what to do), and the details: every library tried, in order, with
// the reason it was passed over, and where libraries are looked for.
struct DriverFailureMessage {
    QString summary;
    QString details;
};
DriverFailureMessage driverFailureMessage(const gpib::LoadReport& report);

// The box that shows the message over `parent`, its details under the details button; Return
// closes it with OK, shown or hidden the details.
std::unique_ptr<QMessageBox> driverFailureBox(const DriverFailureMessage& message, QWidget* parent);

// After each press of the window whose driver found no library: shows that message over the window
// (which by then shows the press's log, with the busy cursor gone), the details under the box's
// details button, and writes it whole on standard error, once for each failed load. The window
// goes on; the next press tries to load the driver again and, since a press that reached no driver
// left nothing online on bus, starts as the first press of a run does.
void presentDriverFailureAfterPresses(ZAQ415XDP926& window, bus::MGPNI& bus,
                                      gpib::LibraryDriver& driver);
