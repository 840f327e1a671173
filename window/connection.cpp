/*
 * Carries out the connection cycle and logs each step: initialise with the address list, set the
 * timeout, clear the interface and, at the end, close everything. DevOpen and DevOpenBoard prepare
 * the list and then share open. All text passes through log, which writes to the pane first and
 * then tells the observer, if one is set.
 */
#include "window/connection.h"

#include "numbers/numbers.h"
#include "window/log.h"
#include "window/log_texts.h"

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

void Connection::LogAddresses(const QString& model, const QString& addressText) {
    using namespace logtext;
    log(kCrLf + addressLine(model, addressText) + kCrLf);
    log(kPcAddressLabel + QStringLiteral("0") + kCrLf);
}

uint16_t Connection::DevOpen(int16_t PADRS, int16_t Tadrs) {
    DevList[0] = Tadrs;
    // Ends the list: for target 5 it reads 5, -1, and the elements after that do not count.
    DevList[1] = -1;
    return open(PADRS, DevList[0]);
}

uint16_t Connection::DevOpenBoard() {
    DevList[0] = -1;  // the list ends at once: no device is opened
    return open(0, 0);
}

// Stops at the first step that fails and returns that step's status; otherwise the result is that
// of the interface clear, whether it succeeded or not.
uint16_t Connection::open(int16_t PADRS, int16_t timeoutAddress) {
    using namespace logtext;
    log(kInitStart);
    uint16_t s = gp_.GpInit(PADRS, DevList);
    log(statusText());
    if (statusFailed(s)) {
        log(kFailed + kCrLf);
        return s;
    }
    log(kDone + kCrLf);
    log(kTimeoutStart);
    s = gp_.GpSetTimeout(timeoutAddress, bus::kPressTimeoutMs);
    if (statusFailed(s)) {
        log(kFailed + kCrLf);
        return s;
    }
    log(kDone + kCrLf);
    log(kClearStart);
    s = gp_.GpInterfaceClear();
    log((statusFailed(s) ? kFailed : kDone) + kCrLf);
    return s;
}

void Connection::DevClose() {
    using namespace logtext;
    log(kCloseStart);
    gp_.GpCloseAll();
    log(statusText() + kCrLf);
}
