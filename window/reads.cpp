#include <QComboBox>

#include <optional>
#include <string>
#include <string_view>

#include "instruments/reads.h"
#include "window/lamp_rows.h"
#include "window/log_texts.h"
#include "window/press.h"
#include "window/zaq415xdp926.h"

using namespace logtext;
using instruments::ByteRead;
using instruments::Quantity;

void ZAQ415XDP926::Command3_Click(int index) {
    readByteRow(kZaqAddress, *Combo3,
                index == 0 ? instruments::kZaqStatusRead : instruments::kZaqInputRead);
}

void ZAQ415XDP926::Command4_Click(int index) {
    readByteRow(kXdpAddress, *Combo4,
                index == 2 ? instruments::kXdpStatusRead : instruments::kXdpInputRead);
}

void ZAQ415XDP926::readByteRow(const QString& model, const QComboBox& addressList,
                               const ByteRead& read) {
    const bool status = read.quantity == Quantity::Status;
    const std::string_view query = instruments::queryFor(read.quantity).text;
    Press press(*connection_, *logBox_, model, addressList.currentText());
    if (!press.opened()) return;

    press.log((status ? kStatusQueryStart : kInputQueryStart) + QString::fromLatin1(query) +
              kQuerySent + kCrLf);
    if (press.logOutcome(bus_.GpWrite(press.target(), query), {kSucceeded, kFailed})) return;

    press.log(kReplyStart);
    std::string buffer(instruments::kReplyRoom, ' ');
    int32_t count = instruments::kReplyRoom;
    if (press.logOutcome(bus_.GpRead(press.target(), buffer, count), {kSucceeded, kFailed})) return;

    // One character per received byte, whatever the byte: the log shows the reply as it came.
    const std::string_view reply(buffer.data(), static_cast<std::size_t>(count));
    press.log((status ? kStatusReply : kInputReply) + QString::fromLatin1(reply) + kBracketClose +
              kCrLf);

    const std::optional<int32_t> value = instruments::replyNumber(read.quantity, reply);
    if (!value) {
        press.log(kReplyNotNumber + kCrLf);
        return;
    }
    showLampRow(firstLamp(read.row), *value);
    press.DevClose();
}
