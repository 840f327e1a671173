#include <QComboBox>
#include <QLineEdit>

#include <optional>
#include <string>

#include "window/log_texts.h"
#include "window/numbers.h"
#include "window/press.h"
#include "window/zaq415xdp926.h"

using namespace logtext;

void ZAQ415XDP926::Command5_Click(int index) {
    Press press(*connection_, *logBox_, kXdpAddress, Combo4->currentText());
    if (!press.opened()) return;

    const bool byteOutput = index == 0;
    std::string command;
    if (byteOutput) {
        const std::optional<int32_t> value = readInt32(Text4->text().toStdString(), kEntryBlanks);
        if (!value) {
            press.log(kOutputNotNumber + kCrLf);
            return;
        }
        command = ":OUT BYTE0,0," + std::to_string(*value);
    } else {
        command = ":OUT " + Combo6->currentText().toStdString() + ",0," +
                  std::to_string(Combo5->currentIndex());
    }

    press.log(kOutputCommand + QString::fromLatin1(command) + kQuerySent + kCrLf);
    const OutcomeWords words =
        byteOutput ? OutcomeWords{kSucceeded, kFailed} : OutcomeWords{kLineSucceeded, kLineFailed};
    if (press.logOutcome(bus_.GpWrite(press.target(), command), words, kOutputResult)) return;
    press.DevClose();
}
