#include <QComboBox>
#include <QLineEdit>

#include <optional>
#include <string>

#include "window/busy_cursor.h"
#include "window/log_texts.h"
#include "window/numbers.h"
#include "window/zaq415xdp926.h"

using namespace logtext;

void ZAQ415XDP926::Command5_Click(int index) {
    const BusyCursor busy;
    const PlainTextLogBox::Batch oneEdit(*logBox_);
    Connection& c = *connection_;
    if (statusFailed(c.logAndOpen(XdpAddress, Combo4->currentText()))) return;
    const int16_t target = c.DevList[0];

    const bool byteOutput = index == 0;
    std::string command;
    if (byteOutput) {
        const std::optional<int32_t> value = readInt32(Text4->text().toStdString(), kEntryBlanks);
        if (!value) {
            c.log(OutputNotNumber + CrLf);
            return;
        }
        command = ":OUT BYTE0,0," + std::to_string(*value);
    } else {
        command = ":OUT " + Combo6->currentText().toStdString() + ",0," +
                  std::to_string(Combo5->currentIndex());
    }

    c.log(OutputCommand + QString::fromLatin1(command) + QuerySent + CrLf);
    const uint16_t status = bus_.GpWrite(target, command);
    c.log(OutputResult + c.statusText());
    if (statusFailed(status)) {
        c.log((byteOutput ? Failed : LineFailed) + CrLf);
        return;
    }
    c.log((byteOutput ? Succeeded : LineSucceeded) + CrLf);
    c.DevClose();
}
