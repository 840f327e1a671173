#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <cmath>
#include <optional>
#include <string>

#include "window/busy_cursor.h"
#include "window/log_texts.h"
#include "window/numbers.h"
#include "window/ranges.h"
#include "window/zaq415xdp926.h"

using namespace logtext;

namespace {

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

bool ZAQ415XDP926::writeAnalogCommand(int16_t address, const std::string& command) {
    if (!statusFailed(bus_.GpWrite(address, command))) return true;
    connection_->log(connection_->statusText() + Failed + CrLf);
    return false;
}

void ZAQ415XDP926::DaOutput(double ch0Millivolts, double ch1Millivolts) {
    const BusyCursor busy;
    const PlainTextLogBox::Batch oneEdit(*logBox_);
    Connection& c = *connection_;
    if (statusFailed(c.logAndOpen(ZaqAddress, Combo3->currentText()))) return;
    const int16_t target = c.DevList[0];

    c.log(Ch0RangeLine + Combo1->currentText() + CrLf);
    c.log(Ch1RangeLine + Combo2->currentText() + CrLf);

    const std::string command1 = rangeCommand("CH0", Combo1->currentIndex());
    c.log(Ch0RangeStart + CrLf);
    c.log(RangeCommand + QString::fromLatin1(command1) + BracketClose + CrLf);
    if (!writeAnalogCommand(target, command1)) return;

    const std::string command2 = rangeCommand("CH1", Combo2->currentIndex());
    c.log(Ch1RangeStart + CrLf);
    c.log(RangeCommand + QString::fromLatin1(command2) + BracketClose + CrLf);
    if (!writeAnalogCommand(target, command2)) return;

    c.log(CrLf);

    const std::string ch0Text = voltageNumberText(ch0Millivolts).value_or(std::string());
    const std::string command3 = ":OUT CH0," + ch0Text;
    c.log(Ch0VoltageStart + QString::fromLatin1(ch0Text) + VoltageStartEnd + CrLf);
    c.log(VoltageCommand + QString::fromLatin1(command3) + BracketClose + CrLf);
    if (!writeAnalogCommand(target, command3)) return;

    const std::string ch1Text = voltageNumberText(ch1Millivolts).value_or(std::string());
    const std::string command4 = ":OUT CH1," + ch1Text;
    c.log(Ch1VoltageStart + QString::fromLatin1(ch1Text) + VoltageStartEnd + CrLf);
    c.log(VoltageCommand + QString::fromLatin1(command4) + BracketClose + CrLf);
    if (!writeAnalogCommand(target, command4)) return;

    c.DevClose();
}
