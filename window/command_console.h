#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "bus/cycle.h"
#include "window/tool_context.h"

class HistoryLineEdit;
class Press;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// A window that talks to any address: a command written as typed, a reply read, a serial poll,
// device clear, or a wait for a service request. Each action is one connection cycle, as a press
// of the panel is, logged in the panel's log pane; the window shows the replies with every byte
// visible. Closing it hides it, so that its commands can be recalled for the rest of the run.
class CommandConsole : public QWidget {
    Q_OBJECT

public:
    CommandConsole(const ToolContext& tool, QWidget* parent);

private:
    void send();
    void query();
    void receive();
    void serialPoll();
    void deviceClear();
    void waitServiceRequest();
    // Saves what the window shows as UTF-8 text.
    void saveTranscript();

    // One press at the chosen address: the body runs once the bus is open; when it returns true
    // (nothing failed), DevClose ends the press, whose end is then said as a button's is. Nothing
    // once the panel has closed.
    void pressWith(const std::function<bool(Press& press)>& body);
    // The command's bytes, escapes read, and the box emptied; nullopt for a bad escape, said in the
    // window with the command left in the box. Either way the command is kept for recall.
    std::optional<std::string> commandBytes();
    // Writes the command and logs the outcome; whether it succeeded.
    bool write(Press& press, const std::string& bytes);
    // Reads a reply into the window and the log; whether it succeeded.
    bool read(Press& press);
    // How a tool's call went: a call the driver lacks ends the press normally, a failed one as a
    // failed transfer ends it.
    enum class Outcome { done, missingCall, failed };
    // What the step just made (`wentOn`: whether it succeeded) comes to, said in the window
    // where it did not succeed; its log line is the connection's.
    Outcome outcome(const Press& press, bool wentOn, bus::CycleStep::Kind step);
    // Waits for a service request as long as a press's timeout, saying so in the window, which
    // repaints meanwhile; whether one came.
    bool waitRepainting(Press& press);
    // Polls the device and shows its status byte as `shown` says (%1 the byte).
    Outcome poll(Press& press, const QString& shown);
    int16_t address() const;
    // Shows a line in the window, after the time and the address.
    void showLine(const QString& line);
    void showFailure();

    const ToolContext tool_;
    QComboBox* address_ = nullptr;
    HistoryLineEdit* command_ = nullptr;
    QPlainTextEdit* replies_ = nullptr;
};
