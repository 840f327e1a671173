/*
 * Builds a window of an address list, a command line and a transcript, and runs each bus button as
 * a body passed to pressWith. pressWith opens a cycle, hands the open Press to the body and closes
 * the cycle if the body returns true. The bodies are put together from shared steps that write
 * their lead line to the panel's log first and then tell the transcript how the step went. A
 * driver call that does not exist still lets the cycle close; a failed one does not.
 */
#include "window/command_console.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTime>
#include <QVBoxLayout>

#include <chrono>
#include <future>
#include <limits>

#include "bus/status_byte.h"
#include "gpib/calls.h"
#include "text/quote_bytes.h"
#include "window/history_line_edit.h"
#include "window/log_texts.h"
#include "window/press.h"
#include "window/save_dialog.h"
#include "window/save_file.h"
#include "window/tool_log_texts.h"

using namespace logtext;
using Kind = bus::CycleStep::Kind;

namespace {

QString visible(std::string_view bytes) {
    return QString::fromLatin1(text::quoteBytes(bytes));
}

}  // namespace

CommandConsole::CommandConsole(const ToolContext& tool, QWidget* parent)
    : QWidget(parent, Qt::Window), tool_(tool) {
    setObjectName(QStringLiteral("CommandConsole"));
    setWindowTitle(tr("Command Console"));
    // Closing hides it: opened again, it has the run's commands to recall.

    address_ = new QComboBox(this);
    address_->setObjectName(QStringLiteral("ConsoleAddress"));
    // The entries go in from 0 upwards without gaps, so an entry's index is its address; address()
    // and the preselection below rely on that.
    for (int n = 0; n <= gpib::kHighestAddress; ++n) address_->addItem(addressEntry(n));
    // An address that no entry has is moved to the nearest end: -1 selects entry 0 rather than
    // leaving the list with none selected.
    address_->setCurrentIndex(std::clamp<int>(tool_.zaqAddress(), 0, gpib::kHighestAddress));
    command_ = new HistoryLineEdit(this);
    command_->setObjectName(QStringLiteral("ConsoleCommand"));
    command_->setPlaceholderText(
        tr("Command, escapes %1 allowed").arg(QLatin1String(text::kTypedEscapes)));
    // A command may be as long as the driver's count can say; the box's own limit would cut it.
    command_->setMaxLength(std::numeric_limits<int>::max());
    replies_ = new QPlainTextEdit(this);
    replies_->setObjectName(QStringLiteral("ConsoleReplies"));
    replies_->setReadOnly(true);

    auto* addressRow = new QHBoxLayout;
    auto* addressLabel = new QLabel(tr("&Address:"), this);
    addressLabel->setBuddy(address_);
    addressRow->addWidget(addressLabel);
    addressRow->addWidget(address_);
    auto* commandLabel = new QLabel(tr("Co&mmand:"), this);
    commandLabel->setBuddy(command_);
    addressRow->addWidget(commandLabel);
    addressRow->addWidget(command_, 1);

    const struct {
        const char* name;
        QString caption;
        void (CommandConsole::*action)();
    } buttons[] = {
        {"ConsoleSend", tr("&Send"), &CommandConsole::send},
        {"ConsoleQuery", tr("&Query"), &CommandConsole::query},
        {"ConsoleReceive", tr("&Receive"), &CommandConsole::receive},
        {"ConsoleSerialPoll", tr("Serial &Poll"), &CommandConsole::serialPoll},
        {"ConsoleDeviceClear", tr("Device &Clear"), &CommandConsole::deviceClear},
        {"ConsoleWaitSrq", tr("&Wait for SRQ"), &CommandConsole::waitServiceRequest},
        {"ConsoleSave", tr("Sa&ve"), &CommandConsole::saveTranscript},
    };
    auto* buttonRow = new QHBoxLayout;
    for (const auto& button : buttons) {
        auto* pushButton = new QPushButton(button.caption, this);
        pushButton->setObjectName(QLatin1String(button.name));
        pushButton->setAutoDefault(false);
        connect(pushButton, &QPushButton::clicked, this, button.action);
        buttonRow->addWidget(pushButton);
    }
    // Return does what the Query button does, so it reads after writing even when the command
    // brings no reply.
    connect(command_, &QLineEdit::returnPressed, this, &CommandConsole::query);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(addressRow);
    layout->addLayout(buttonRow);
    layout->addWidget(replies_, 1);
    resize(620, 360);
    command_->setFocus();
}

int16_t CommandConsole::address() const {
    return static_cast<int16_t>(address_->currentIndex());
}

// The address is padded to two places, so that 5 and 12 line up. It is read from the list when the
// line is shown, not taken from the running press.
void CommandConsole::showLine(const QString& line) {
    // The time and the address on each line, so that a saved transcript reads back alone.
    replies_->appendPlainText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz  ")) +
                              tr("address %1").arg(address(), 2) + QStringLiteral("  ") + line);
}

void CommandConsole::saveTranscript() {
    const QString path = askSavePath(
        this,
        {tr("Save Transcript"), tr("Text (*.txt);;All files (*)"), "zaq415xdp926-console", "txt"});
    // An empty path writes nothing. toPlainText puts line breaks between lines but none after the
    // last, so one is added; an empty transcript is saved as a single line break.
    if (!path.isEmpty())
        saveWholeFile(this, path, (replies_->toPlainText() + '\n').toUtf8(), tool_.runFiles);
}

// The status text is fetched at the time of this call, so it belongs right after the step that
// failed, before another bus call.
void CommandConsole::showFailure() {
    showLine(tr("Failed: %1").arg(tool_.connection.statusText()));
}

std::optional<std::string> CommandConsole::commandBytes() {
    const QString typed = command_->text();
    // The one way from what the operator typed to the bus: UTF-8, then the escapes.
    std::optional<std::string> bytes = text::decodeEscapes(typed.toUtf8().toStdString());
    command_->remember(typed);
    // A refused command stays in the box to be mended.
    if (bytes)
        command_->clear();
    else
        showLine(tr("Not sent: a backslash begins none of the escapes %1.")
                     .arg(QLatin1String(text::kTypedEscapes)));
    return bytes;
}

// The transcript line comes before the transfer, so a failed command still stands above its
// failure line. The log's lead line comes first too, as the connection logs only how a transfer
// ends.
bool CommandConsole::write(Press& press, const std::string& bytes) {
    showLine(QStringLiteral("> ") + visible(bytes));
    // The bytes as they went, each that does not show alone as its escape.
    press.log(kCommandStart + QString::fromLatin1(text::escapeControlBytes(bytes)) + kQuerySent);
    if (!press.write(bytes)) {
        showFailure();
        return false;
    }
    return true;
}

bool CommandConsole::read(Press& press) {
    press.log(kReplyStart);
    const std::optional<std::string> reply = press.read(bus::kToolReadRoom);
    if (!reply) {
        showFailure();
        return false;
    }
    press.log(kInputReply + QString::fromLatin1(*reply) + kBracketClose + kCrLf);
    showLine(QStringLiteral("< ") + visible(*reply));
    return true;
}

// The last status tells a lacking call from a failed one: no status means that the call was never
// made. The step must be one that the driver may lack, since its name is taken from optionalCall.
CommandConsole::Outcome CommandConsole::outcome(const Press& press, bool wentOn,
                                                bus::CycleStep::Kind step) {
    if (wentOn) return Outcome::done;
    if (!press.lastStatus()) {
        const std::string_view call = gpib::callName(*bus::optionalCall(step));
        showLine(tr("The driver library has no %1.").arg(QLatin1String(call)));
        return Outcome::missingCall;
    }
    showFailure();
    return Outcome::failed;
}

CommandConsole::Outcome CommandConsole::poll(Press& press, const QString& shown) {
    press.log(kSerialPollStart);
    uint8_t statusByte = 0;
    // outcome takes the press by reference and asks for its status only after serialPoll has
    // returned, so it sees this call's status. statusByte is used only once the poll is known to
    // have succeeded.
    const Outcome polled = outcome(press, press.bus().serialPoll(statusByte), Kind::serialPoll);
    if (polled != Outcome::done) return polled;
    const QString text = QString::fromLatin1(bus::statusByteText(statusByte));
    press.log(kStatusByteLine + text + kCrLf);
    showLine(shown.arg(text));
    return polled;
}

// The body is called before this returns and is not kept, so it may capture the caller's locals by
// reference, as send and query do.
void CommandConsole::pressWith(const std::function<bool(Press& press)>& body) {
    // A click queued while the panel was closing comes too late.
    if (!tool_.panelOpen()) return;
    {
        // The inner block ends the life of the Press before actionEnded is called, which happens
        // after a failed press as well as a good one.
        Press press(tool_.connection, tool_.pane, tool_.turn, tool_.addressLabel(address()),
                    address_->currentText());
        if (!press.opened())
            showFailure();
        else if (body(press))
            press.DevClose();
    }
    tool_.actionEnded();
}

void CommandConsole::send() {
    const std::optional<std::string> bytes = commandBytes();
    if (bytes) pressWith([&](Press& press) { return write(press, *bytes); });
}

void CommandConsole::query() {
    const std::optional<std::string> bytes = commandBytes();
    // The read runs only after a successful write, and both share one press, so the cycle is not
    // closed between command and reply.
    if (bytes) pressWith([&](Press& press) { return write(press, *bytes) && read(press); });
}

void CommandConsole::receive() {
    pressWith([this](Press& press) { return read(press); });
}

void CommandConsole::serialPoll() {
    pressWith(
        [this](Press& press) { return poll(press, tr("Status byte: %1")) != Outcome::failed; });
}

void CommandConsole::deviceClear() {
    pressWith([this](Press& press) {
        press.log(kDeviceClearStart);
        const Outcome cleared = outcome(press, press.bus().deviceClear(), Kind::deviceClear);
        if (cleared == Outcome::done) showLine(tr("Device clear sent."));
        return cleared != Outcome::failed;
    });
}

bool CommandConsole::waitRepainting(Press& press) {
    showLine(tr("Waiting up to %1 s for a service request...").arg(bus::kPressTimeoutMs / 1000));
    // The wait and its status are the worker thread's; this one only repaints meanwhile, taking
    // no input (a click would start another press) and no bus action (the press holds the turn).
    return press.bus().waitServiceRequest(bus::kPressTimeoutMs, [](const auto& calls) {
        // std::launch::async makes the call run on a thread of its own. A deferred call would
        // never become ready in the loop below, which would then not end.
        std::future<std::optional<uint16_t>> waited = std::async(std::launch::async, calls);
        while (waited.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return waited.get();
    });
}

void CommandConsole::waitServiceRequest() {
    pressWith([this](Press& press) {
        press.log(kWaitSrqStart);
        const bool wentOn = waitRepainting(press);
        // Looked at before outcome is asked, which would show a wait that ran out as a failed
        // call. TIMO must be the only failure bit: TIMO together with another one goes on to
        // outcome, and so does a missing status.
        const std::optional<uint16_t> status = press.lastStatus();
        // TIMO alone: the wait ran out, which is its answer, not a failed call.
        if (status && (*status & bus::kFailMask) == static_cast<uint16_t>(gpib::sta::TIMO)) {
            showLine(tr("No service request came within %1 ms.").arg(bus::kPressTimeoutMs));
            return false;
        }
        const Outcome waited = outcome(press, wentOn, Kind::waitServiceRequest);
        if (waited != Outcome::done) return waited == Outcome::missingCall;
        // A service request does not say which device made it or why, so the chosen address is
        // polled for its status byte in the same press.
        return poll(press, tr("A service request came; status byte: %1")) != Outcome::failed;
    });
}
