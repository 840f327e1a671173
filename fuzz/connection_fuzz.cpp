// Runs connection cycles (the address lines, DevOpen, transfers, DevClose) through the bus layer
// and the log against a driver whose every answer comes from the input: status words, error codes,
// counts, descriptors and reply bytes. Checks that the log never holds more than its limit plus
// the last append, that each step of DevOpen logs the result word its status calls for, and that
// no count reaches memory outside the buffer it describes.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bus/mgpni.h"
#include "fuzz/check.h"
#include "fuzz/input_driver.h"
#include "fuzz/reported_status.h"
#include "gpib/calls.h"
#include "window/connection.h"
#include "window/log.h"
#include "window/string_log_box.h"

namespace {

// The log's texts that the checks look for, written out.
const QString kCrLf = QStringLiteral("\r\n");
const QString kInitStart = QStringLiteral("初期設定開始・・・");
const QString kTimeoutStart = QStringLiteral("タイムアウト設定・・・");
const QString kClearStart = QStringLiteral("インターフェースクリアを発行・・・");
const QString kCloseStart = QStringLiteral("終了処理開始・・・");
const QString kDone = QStringLiteral("・・完了");
const QString kFailed = QStringLiteral("・・失敗");
const QString kModels[] = {QStringLiteral("ZAQ-415 GPIB ADDRESS ="),
                           QStringLiteral("XDP-926 GPIB ADDRESS =")};

bool fails(int status) {
    return (status & bus::kFailMask) != 0;
}

// The log over a string. After every append it holds at most the log's limit plus that append;
// what was appended since the last take() can be taken as one text.
class CheckedLogBox final : public LogBox {
public:
    QString text() const override { return box_.text(); }
    qsizetype length() const override { return box_.length(); }
    void removeHead(qsizetype count) override { box_.removeHead(count); }
    void setCaret(qsizetype position) override {
        check(position >= 0 && position <= box_.length(), "the caret stays inside the log");
        box_.setCaret(position);
    }
    void replaceSelection(const QString& text) override {
        box_.replaceSelection(text);
        check(box_.length() <= kLogLimit + text.size(),
              "the log holds at most its limit and the last append");
        appended_ += text;
    }

    QString take() { return std::exchange(appended_, QString()); }

private:
    StringLogBox box_;
    QString appended_;
};

// Checks what one DevOpen logged against the driver's answers during it: the initialisation's
// line carries the status text of GpInit's last call and fails exactly when it shows ERR or TIMO;
// the timeout and interface-clear lines fail exactly when their call failed or was not made; the
// log stops after the first failure, which DevOpen's result reports.
void checkOpenLog(const QString& logged, const std::vector<gpib::CallRecord>& calls,
                  uint16_t result) {
    QStringList lines = logged.split(kCrLf);
    check(lines.size() >= 2 && lines.size() <= 4 && lines.back().isEmpty(),
          "DevOpen logs one to three whole lines");
    lines.removeLast();

    check(
        lines[0].startsWith(kInitStart) && (lines[0].endsWith(kDone) || lines[0].endsWith(kFailed)),
        "the initialisation's line: its start, the status text and a result word");
    const QString text =
        lines[0].mid(kInitStart.size(), lines[0].size() - kInitStart.size() - kDone.size());
    const std::optional<unsigned> reported = reportedStatus(text);
    check(reported.has_value(), "the initialisation's line carries a status text");
    std::size_t initCalls = 0;
    while (initCalls < calls.size() && calls[initCalls].call != gpib::Call::ibtmo &&
           calls[initCalls].call != gpib::Call::ibsic)
        ++initCalls;
    const unsigned lastInit = initCalls > 0
                                  ? static_cast<uint16_t>(calls[initCalls - 1].status.ibsta)
                                  : static_cast<unsigned>(gpib::sta::ERR);  // refused, no call
    check(*reported == lastInit, "the status text reports GpInit's last call");
    check(lines[0].endsWith(kFailed) == fails(static_cast<int>(*reported)),
          "the initialisation fails exactly when its status shows ERR or TIMO");

    // The steps after it, each with the one call it makes.
    const struct {
        const QString& start;
        gpib::Call call;
    } steps[] = {{kTimeoutStart, gpib::Call::ibtmo}, {kClearStart, gpib::Call::ibsic}};
    bool failed = lines[0].endsWith(kFailed);
    std::size_t next = initCalls;
    for (qsizetype line = 1; line < lines.size(); ++line) {
        check(!failed, "nothing is logged after a failed step");
        const auto& step = steps[line - 1];
        const bool called = next < calls.size() && calls[next].call == step.call;
        const bool stepFails = !called || fails(calls[next].status.ibsta);
        if (called) ++next;
        check(lines[line] == step.start + (stepFails ? kFailed : kDone),
              "a step's result word agrees with the status of its call");
        failed = stepFails;
    }
    check(failed || lines.size() == 3, "a DevOpen that does not fail logs all three steps");
    check(fails(result) == failed, "DevOpen's result agrees with its last logged word");
    check(next == calls.size(), "DevOpen makes no call after its last logged step");
}

// One connection cycle as an action makes it, with the choices taken from the input.
void runCycle(InputBytes& input, InputDriver& driver, bus::MGPNI& gp, Connection& connection,
              CheckedLogBox& log) {
    const uint8_t choice = input.byte();
    const int16_t address =
        (choice & 0x80) != 0 ? input.word() : static_cast<int16_t>(choice & 0x1F);
    connection.LogAddresses(kModels[choice & 1], QStringLiteral(" ") + QString::number(address));
    const QString addressLines = log.take();
    check(addressLines.startsWith(kCrLf + kModels[choice & 1]) && addressLines.endsWith(kCrLf),
          "the address lines start on a line of their own and end theirs");

    const std::size_t before = driver.calls.size();
    const uint16_t opened = connection.DevOpen(0, address);
    checkOpenLog(log.take(), {driver.calls.begin() + static_cast<long>(before), driver.calls.end()},
                 opened);
    if (fails(opened)) return;

    for (int transfers = input.byte() % 4; transfers > 0; --transfers) {
        const uint8_t kind = input.byte();
        if ((kind & 1) == 0) {
            const std::vector<uint8_t> command = input.bytes(kind >> 1);
            driver.expectedWrite = std::string(command.begin(), command.end());
            gp.GpWrite(connection.DevList[0], *driver.expectedWrite);
        } else {
            const auto room = static_cast<std::size_t>(input.byte());
            std::string buffer(room, '\0');
            int32_t count = input.word();
            const int32_t asked = count;
            driver.readRoom = static_cast<long>(room);
            gp.GpRead(connection.DevList[0], buffer, count);
            check(buffer.size() == room, "a read keeps its buffer's size");
            if (asked >= 0)
                check(count >= 0 && count <= static_cast<int32_t>(room),
                      "a read's count of bytes received lies inside its buffer");
        }
    }

    if ((choice & 0x40) != 0) {
        connection.DevClose();
        const QString closed = log.take();
        check(closed.startsWith(kCloseStart) && closed.endsWith(kCrLf) &&
                  closed.count(kCrLf) == 1 &&
                  reportedStatus(closed.mid(kCloseStart.size())).has_value(),
              "DevClose logs its start and a status text on one line");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputBytes input(data, size);
    InputDriver driver(input);
    bus::MGPNI gp(driver);
    CheckedLogBox log;
    Connection connection(gp, log);
    while (!input.empty()) runCycle(input, driver, gp, connection, log);
    return 0;
}
