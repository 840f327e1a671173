#include <QComboBox>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "window/busy_cursor.h"
#include "window/log_texts.h"
#include "window/numbers.h"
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
        readByteRow({ZaqAddress, Combo3, kStatusQuery, StatusQuery, StatusReply, 0, 0});
    else
        readByteRow({ZaqAddress, Combo3, kInputQuery, InputQuery, InputReply, 2, 8});
}

void ZAQ415XDP926::Command4_Click(int index) {
    if (index == 2)
        readByteRow({XdpAddress, Combo4, kStatusQuery, StatusQuery, StatusReply, 0, 16});
    else
        readByteRow({XdpAddress, Combo4, kInputQuery, InputQuery, InputReply, 2, 24});
}

void ZAQ415XDP926::readByteRow(const ByteRead& read) {
    const BusyCursor busy;
    const PlainTextLogBox::Batch oneEdit(*logBox_);
    Connection& c = *connection_;
    if (statusFailed(c.logAndOpen(read.model, read.addressList->currentText()))) return;
    const int16_t target = c.DevList[0];

    // A transfer's line ends with the status text and its result word.
    const auto logOutcome = [&c](uint16_t status) {
        c.log(c.statusText());
        c.log((statusFailed(status) ? Failed : Succeeded) + CrLf);
        return !statusFailed(status);
    };

    c.log(read.announcement + QString::fromLatin1(read.query) + QuerySent + CrLf);
    if (!logOutcome(bus_.GpWrite(target, read.query))) return;

    c.log(ReplyStart);
    std::string buffer(kReplyRoom, ' ');
    int32_t count = kReplyRoom;
    if (!logOutcome(bus_.GpRead(target, buffer, count))) return;

    // One character per received byte, whatever the byte: the log shows the reply as it came.
    const std::string_view reply(buffer.data(), static_cast<std::size_t>(count));
    c.log(read.replyPrefix + QString::fromLatin1(reply) + BracketClose + CrLf);

    const std::string_view numberPart =
        reply.substr(std::min(read.skippedCharacters, reply.size()));
    const std::optional<int32_t> value = readInt32(numberPart, kReplyBlanks);
    if (!value) {
        c.log(ReplyNotNumber + CrLf);
        return;
    }
    showLampRow(read.firstLamp, *value);
    c.DevClose();
}
