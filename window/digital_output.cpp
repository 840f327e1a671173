/*
 * Sends one digital output command over a Press on the address in Combo4: index 0 builds a byte
 * command from the number in Text4, and other indexes build a line command from Combo6 and Combo5.
 * A byte entry that does not parse is logged and nothing is written.
 */
#include <QComboBox>
#include <QLineEdit>

#include <optional>
#include <string>

#include "instruments/xdp926.h"
#include "numbers/numbers.h"
#include "window/log_texts.h"
#include "window/press.h"
#include "window/zaq415xdp926.h"

using namespace logtext;

void ZAQ415XDP926::Command5_Click(int index) {
    Press press(*connection_, *logBox_, busTurn_, kXdpAddressLabel, Combo4->currentText());
    if (!press.opened()) return;

    const bool byteOutput = index == 0;
    std::string command;
    if (byteOutput) {
        const std::optional<int32_t> value = readInt32(Text4->text().toStdString(), kEntryBlanks);
        if (!value) {
            press.log(kOutputNotNumber + kCrLf);
            return;
        }
        command = instruments::byteOutputCommand(*value);
    } else {
        command = instruments::lineOutputCommand(Combo6->currentText().toStdString(),
                                                 Combo5->currentIndex());
    }

    // Logged before the write, so the pane shows the command even when the write then fails.
    press.log(kOutputCommand + QString::fromLatin1(command) + kQuerySent + kCrLf);
    const OutcomeWords words =
        byteOutput ? OutcomeWords{kSucceeded, kFailed} : OutcomeWords{kLineSucceeded, kLineFailed};
    if (!press.write(command, words, kOutputResult)) return;
    press.DevClose();
}
