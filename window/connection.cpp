#include "window/connection.h"

#include <utility>

#include "gpib/calls.h"
#include "numbers/numbers.h"
#include "window/log.h"
#include "window/log_texts.h"
#include "window/tool_log_texts.h"

namespace {

// The address as the log writes it: a blank where a non-negative number's sign would stand.
QString signedDecimal(int value) {
    // So 5 becomes " 5", while -1 stays "-1".
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value);
}

}  // namespace

int16_t entryAddress(const QString& addressText) {
    return readInt16(addressText.toStdString(), kEntryBlanks).value_or(-1);
}

QString addressLine(const QString& model, const QString& addressText) {
    return model + signedDecimal(entryAddress(addressText));
}

QString addressEntry(int address) {
    return signedDecimal(address);
}

void Connection::log(const QString& text) {
    LogAppend(log_, text);
    if (logObserver_) logObserver_(text);
}

QString Connection::statusText() const {
    return QString::fromLatin1(gp_.GpStatusText());
}

QString pcAddressLine() {
    return logtext::kPcAddressLabel + QString::number(bus::kPcAddress);
}

OutcomeWords succeededOrFailed() {
    return {logtext::kSucceeded, logtext::kFailed};
}

void Connection::LogAddresses(const QString& model, const QString& addressText) {
    using namespace logtext;
    log(kCrLf + addressLine(model, addressText) + kCrLf);
    log(pcAddressLine() + kCrLf);
}

uint16_t Connection::DevOpen(int16_t PADRS, int16_t Tadrs) {
    DevList[0] = Tadrs;
    DevList[1] = -1;
    cycle_.open(PADRS, DevList, DevList[0]);
    return cycle_.lastStatus().value_or(0);
}

uint16_t Connection::DevOpenBoard() {
    DevList[0] = -1;  // the list ends at once: no device is opened
    cycle_.open(bus::kPcAddress, DevList, bus::kPcAddress);
    return cycle_.lastStatus().value_or(0);
}

void Connection::DevClose() {
    cycle_.close();
}

void Connection::endNextTransferWith(OutcomeWords words, QString lead) {
    words_ = std::move(words);
    lead_ = std::move(lead);
}

void Connection::stepStarts(const bus::CycleStep& step) {
    using namespace logtext;
    using Kind = bus::CycleStep::Kind;
    switch (step.kind) {
        case Kind::init:
            return log(kInitStart);
        case Kind::timeout:
            return log(kTimeoutStart);
        case Kind::interfaceClear:
            return log(kClearStart);
        case Kind::closeAll:
            return log(kCloseStart);
        default:
            // A transfer's lead line names what it sends: its caller has logged it.
            return;
    }
}

bool Connection::stepEnded(const bus::CycleStep& step, std::optional<uint16_t> status) {
    using namespace logtext;
    using Kind = bus::CycleStep::Kind;
    // The words given for a transfer are its own: the next one has the usual ones again.
    const OutcomeWords words = std::exchange(words_, succeededOrFailed());
    const QString lead = std::exchange(lead_, QString());
    if (!status) {
        log(kMissingCallStart + QLatin1String(gpib::callName(*bus::optionalCall(step.kind))) +
            kMissingCallEnd + kCrLf);
        return false;
    }
    const bool failed = statusFailed(*status);
    switch (step.kind) {
        case Kind::init:
            log(statusText());
            [[fallthrough]];
        case Kind::timeout:
        case Kind::interfaceClear:
            // Only GpInit's outcome is followed by the status text.
            log((failed ? kFailed : kDone) + kCrLf);
            break;
        case Kind::closeAll:
            log(statusText() + kCrLf);
            break;
        case Kind::findListener:
            // The scan's line ends once, after the last address, or at the one that failed.
            if (failed) log(statusText() + kFailed + kCrLf);
            break;
        default:
            logOutcome(*status, words, lead);
            break;
    }
    return !failed;
}

void Connection::logOutcome(uint16_t status, const OutcomeWords& words, const QString& lead) {
    const bool failed = statusFailed(status);
    if (!failed && words.succeeded.isEmpty()) return;
    log(lead + statusText());
    log((failed ? words.failed : words.succeeded) + logtext::kCrLf);
}
