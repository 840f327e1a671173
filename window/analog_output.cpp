#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <cmath>
#include <optional>
#include <string>

#include "window/log_texts.h"
#include "window/numbers.h"
#include "window/press.h"
#include "window/ranges.h"
#include "window/zaq415xdp926.h"

using namespace logtext;

namespace {

// A command's success leaves no trace in the log; a failure shows its status text.
const OutcomeWords kFailureOnly{QString(), kFailed};

std::string rangeCommand(const char* channel, int rangeIndex) {
    return std::string(":CONF:OUT ") + channel + "," +
           std::string(RangeCode(static_cast<int16_t>(rangeIndex))) + ",V11";
}

}  // namespace

void ZAQ415XDP926::Command1_Click() {
    // The displays only ever hold the "0.0" form, so both read back; the voltages sent are the ones
    // shown.
    const std::optional<double> ch0 = readDecimal(Text1->text().toStdString(), kEntryBlanks);
    const std::optional<double> ch1 = readDecimal(Text2->text().toStdString(), kEntryBlanks);
    if (!ch0 || !ch1 || !std::isfinite(*ch0) || !std::isfinite(*ch1)) return;
    DaOutput(*ch0, *ch1);
}

void ZAQ415XDP926::Command2_Click() {
    DaOutput(0, 0);
    Slider1->setValue(RangeZeroPosition(static_cast<int16_t>(Combo1->currentIndex())));
    Slider2->setValue(RangeZeroPosition(static_cast<int16_t>(Combo2->currentIndex())));
    Text1->setText(QString::fromStdString(millivoltDisplayText(0)));
    Text2->setText(QString::fromStdString(millivoltDisplayText(0)));
}

void ZAQ415XDP926::DaOutput(double ch0Millivolts, double ch1Millivolts) {
    Press press(*connection_, *logBox_, kZaqAddress, Combo3->currentText());
    if (!press.opened()) return;
    const auto send = [this, &press](const QString& startLine, const QString& announcement,
                                     const std::string& command) {
        press.log(startLine + kCrLf);
        press.log(announcement + QString::fromLatin1(command) + kBracketClose + kCrLf);
        return !press.logOutcome(bus_.GpWrite(press.target(), command), kFailureOnly);
    };

    press.log(kCh0RangeLine + Combo1->currentText() + kCrLf);
    press.log(kCh1RangeLine + Combo2->currentText() + kCrLf);
    if (!send(kCh0RangeStart, kRangeCommand, rangeCommand("CH0", Combo1->currentIndex()))) return;
    if (!send(kCh1RangeStart, kRangeCommand, rangeCommand("CH1", Combo2->currentIndex()))) return;

    press.log(kCrLf);
    const std::string ch0Text = voltageNumberText(ch0Millivolts).value_or(std::string());
    const std::string ch1Text = voltageNumberText(ch1Millivolts).value_or(std::string());
    if (!send(kCh0VoltageStart + QString::fromLatin1(ch0Text) + kVoltageStartEnd, kVoltageCommand,
              ":OUT CH0," + ch0Text))
        return;
    if (!send(kCh1VoltageStart + QString::fromLatin1(ch1Text) + kVoltageStartEnd, kVoltageCommand,
              ":OUT CH1," + ch1Text))
        return;

    press.DevClose();
}
