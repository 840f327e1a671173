#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

#include "bus/cycle.h"
#include "bus/mgpni.h"
#include "window/log_box.h"

// The address that an entry of an address list (" 0" to " 30") shows; -1 when it shows none, which
// the bus layer refuses.
int16_t entryAddress(const QString& addressText);
// The entry of an address list that shows an address.
QString addressEntry(int address);

// The instrument's address line as the log writes it, without its line ends: its label (`model`)
// and the address that the entry of its address list shows, after one blank.
QString addressLine(const QString& model, const QString& addressText);

using bus::statusFailed;

// The PC's address line as the log writes it, without its line end.
QString pcAddressLine();

// The words that end a transfer's line in the log. An empty success word leaves a successful
// transfer out of the log altogether: neither its status text nor a word is logged.
struct OutcomeWords {
    QString succeeded;
    QString failed;
};

// The words of most transfers: ・・成功 or ・・失敗.
OutcomeWords succeededOrFailed();

// One instrument action's connection cycle, logged: the address lines, bringing board 0 and the
// target online (DevOpen), the transfers of the bus cycle, and taking the bus offline again
// (DevClose). It observes its bus cycle and logs each step as the step's line.
class Connection final : public bus::CycleObserver {
public:
    Connection(bus::MGPNI& gp, LogBox& log) : gp_(gp), log_(log), cycle_(gp, *this) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Address list handed to GpInit: element 0 is the target, element 1 ends the list.
    std::array<int16_t, 4> DevList{};

    // Logs the instrument's address line (`model` is its label, `addressText` the entry of its
    // address list, " 0" to " 30") and the PC's.
    void LogAddresses(const QString& model, const QString& addressText);
    uint16_t DevOpen(int16_t PADRS, int16_t Tadrs);
    // The same procedure for board 0 alone, its timeout set on the board's own entry, for the
    // tools that address no one device.
    uint16_t DevOpenBoard();
    void DevClose();

    // The bus cycle whose steps this logs. A transfer's line ends with its status text and
    // ・・成功 or ・・失敗, a call the driver lacks with a line that says so; a failed or lacked
    // step ends the cycle's procedure, with the bus left online.
    bus::BusCycle& cycle() { return cycle_; }
    // The next transfer's line ends with `lead`, the status text and `words` instead.
    void endNextTransferWith(OutcomeWords words, QString lead);

    // LogAppend on the log pane, then the text to the observer; and GpStatusText as the log shows
    // it.
    void log(const QString& text);
    QString statusText() const;

    // Gets every text logged, as it is appended to the pane.
    using LogObserver = std::function<void(const QString& text)>;
    void setLogObserver(LogObserver observer) { logObserver_ = std::move(observer); }

    void stepStarts(const bus::CycleStep& step) override;
    bool stepEnded(const bus::CycleStep& step, std::optional<uint16_t> status) override;

private:
    // Ends a transfer's line: the lead and the status text, then the result word and CR LF, each
    // one append.
    void logOutcome(uint16_t status, const OutcomeWords& words, const QString& lead);

    bus::MGPNI& gp_;
    LogBox& log_;
    bus::BusCycle cycle_;
    LogObserver logObserver_;
    OutcomeWords words_ = succeededOrFailed();
    QString lead_;
};
