/*
 * Sends a voltage to each of two output channels, both ranges going out before either voltage. One
 * click handler sends the voltages on display, the other sends zero and then resets the sliders
 * and displays; both go through DaOutput. There a single Press spans the exchange, and the first
 * write that fails ends it with the remaining commands unsent.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <cmath>
#include <optional>
#include <string>

#include "instruments/zaq415.h"
#include "numbers/numbers.h"
#include "window/log_texts.h"
#include "window/press.h"
#include "window/zaq415xdp926.h"

using namespace logtext;
using instruments::Channel;

namespace {

// A command's success leaves no trace in the log; a failure shows its status text.
const OutcomeWords kFailureOnly{QString(), kFailed};

// The row number itself is the range handed to the commands, so the order of the list's rows
// matters. With no row selected it is -1.
int16_t rangeIndex(const QComboBox& rangeList) {
    return static_cast<int16_t>(rangeList.currentIndex());
}

}  // namespace

void ZAQ415XDP926::Command1_Click() {
    // The displays only ever hold the "0.0" form, so both read back; the voltages sent are the ones
    // shown.
    const std::optional<double> ch0 = readDecimal(Text1->text().toStdString(), kEntryBlanks);
    const std::optional<double> ch1 = readDecimal(Text2->text().toStdString(), kEntryBlanks);
    // Leaving here comes before any Press exists, so an unreadable entry neither opens the device
    // nor logs a line.
    if (!ch0 || !ch1 || !std::isfinite(*ch0) || !std::isfinite(*ch1)) return;
    DaOutput(*ch0, *ch1);
}

void ZAQ415XDP926::Command2_Click() {
    DaOutput(0, 0);
    // Where zero lies on a slider depends on its channel's range, so each position is worked out
    // from that channel's list.
    Slider1->setValue(instruments::RangeZeroPosition(rangeIndex(*Combo1)));
    Slider2->setValue(instruments::RangeZeroPosition(rangeIndex(*Combo2)));
    Text1->setText(QString::fromStdString(millivoltDisplayText(0)));
    Text2->setText(QString::fromStdString(millivoltDisplayText(0)));
}

void ZAQ415XDP926::DaOutput(double ch0Millivolts, double ch1Millivolts) {
    Press press(*connection_, *logBox_, busTurn_, kZaqAddressLabel, Combo3->currentText());
    if (!press.opened()) return;
    // Logs the command before writing it, so the log shows what was attempted even when the write
    // fails. The returned result tells DaOutput whether to go on.
    const auto send = [&press](const QString& startLine, const QString& announcement,
                               const std::string& command) {
        press.log(startLine + kCrLf);
        press.log(announcement + QString::fromLatin1(command) + kBracketClose + kCrLf);
        return press.write(command, kFailureOnly);
    };
    const auto voltageStart = [](const QString& channelStart, double millivolts) {
        return channelStart + QString::fromLatin1(instruments::voltageText(millivolts)) +
               kVoltageStartEnd;
    };

    press.log(kCh0RangeLine + Combo1->currentText() + kCrLf);
    press.log(kCh1RangeLine + Combo2->currentText() + kCrLf);
    // A failed range write returns at once, so no voltage is sent on top of a range that did not
    // go through.
    if (!send(kCh0RangeStart, kRangeCommand,
              instruments::rangeCommand(Channel::CH0, rangeIndex(*Combo1))))
        return;
    if (!send(kCh1RangeStart, kRangeCommand,
              instruments::rangeCommand(Channel::CH1, rangeIndex(*Combo2))))
        return;

    press.log(kCrLf);
    if (!send(voltageStart(kCh0VoltageStart, ch0Millivolts), kVoltageCommand,
              instruments::voltageCommand(Channel::CH0, ch0Millivolts)))
        return;
    if (!send(voltageStart(kCh1VoltageStart, ch1Millivolts), kVoltageCommand,
              instruments::voltageCommand(Channel::CH1, ch1Millivolts)))
        return;

    press.DevClose();
}
