#include <QComboBox>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "window/log_texts.h"
#include "window/numbers.h"
#include "window/press.h"
#include "window/zaq415xdp926.h"

using namespace logtext;

// One of the four reads: which instrument, which query, how it is logged and which lamp row shows
// it.
struct ZAQ415XDP926::ByteRead {
    const QString& model;
    QComboBox* addressList;
    std::string_view query;
    const QString& announcement;
    const QString& replyPrefix;
    std::size_t skippedCharacters;  // the input-port reply's number follows two characters
    int firstLamp;
};

namespace {

constexpr std::string_view kStatusQuery = ":STAT:EXT:COND?";
constexpr std::string_view kInputQuery = ":INPUT? BYTE0";
constexpr int32_t kReplyRoom = 100;

}  // namespace

void ZAQ415XDP926::Command3_Click(int index) {
    if (index == 0)
        readByteRow({kZaqAddress, Combo3, kStatusQuery, kStatusQueryStart, kStatusReply, 0, 0});
    else
        readByteRow({kZaqAddress, Combo3, kInputQuery, kInputQueryStart, kInputReply, 2, 8});
}

void ZAQ415XDP926::Command4_Click(int index) {
    if (index == 2)
        readByteRow({kXdpAddress, Combo4, kStatusQuery, kStatusQueryStart, kStatusReply, 0, 16});
    else
        readByteRow({kXdpAddress, Combo4, kInputQuery, kInputQueryStart, kInputReply, 2, 24});
}

void ZAQ415XDP926::readByteRow(const ByteRead& read) {
    Press press(*connection_, *logBox_, read.model, read.addressList->currentText());
    if (!press.opened()) return;

    press.log(read.announcement + QString::fromLatin1(read.query) + kQuerySent + kCrLf);
    if (press.logOutcome(bus_.GpWrite(press.target(), read.query), {kSucceeded, kFailed})) return;

    press.log(kReplyStart);
    std::string buffer(kReplyRoom, ' ');
    int32_t count = kReplyRoom;
    if (press.logOutcome(bus_.GpRead(press.target(), buffer, count), {kSucceeded, kFailed})) return;

    // One character per received byte, whatever the byte: the log shows the reply as it came.
    const std::string_view reply(buffer.data(), static_cast<std::size_t>(count));
    press.log(read.replyPrefix + QString::fromLatin1(reply) + kBracketClose + kCrLf);

    const std::string_view numberPart =
        reply.substr(std::min(read.skippedCharacters, reply.size()));
    const std::optional<int32_t> value = readInt32(numberPart, kReplyBlanks);
    if (!value) {
        press.log(kReplyNotNumber + kCrLf);
        return;
    }
    showLampRow(read.firstLamp, *value);
    press.DevClose();
}
