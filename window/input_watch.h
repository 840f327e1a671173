#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <vector>

#include "window/connection.h"
#include "window/save_file.h"
#include "window/string_log_box.h"
#include "window/watch_record.h"

class BusTurn;
class InputChart;
class LampBoard;
class QComboBox;
class QLabel;
class QPushButton;
class WatchChanges;
class QTableView;

namespace bus {
class MGPNI;
}

// The window 入力ポートの監視: it reads one module's input port again and again, at a period the
// operator chooses, each read the connection cycle of the input-port button, and shows the latest
// value on a row of lamps, the eight lines over time on a strip chart and every change in a table.
// The reads' own lines stay off the pane: the pane gets one line when watching starts, one when it
// ends, and the lines of the read that failed, which ends it. Not modal; closing it stops it.
class InputWatch final : public QDialog {
    Q_OBJECT

public:
    // The module watched: the label of its address line in the log, and its address list's entry.
    struct Target {
        QString addressLabel;
        QString addressText;
    };

    // `log` is the window's: what the watch logs reaches the pane and the log's observer. A save
    // replaces none of `runFiles`, which must outlive the watch.
    InputWatch(bus::MGPNI& bus, Connection& log, BusTurn& turn, const RunFiles& runFiles,
               QWidget* parent);

    // Takes the modules' addresses from the entries their lists show, unless it is watching, and
    // brings the window to the front.
    void present(const Target& xdp, const Target& zaq);
    bool watching() const { return watching_; }
    // Ends the watch, when there is one.
    void stop();

    const std::vector<WatchRead>& reads() const { return reads_; }

    // Closing the window, as Esc and its close button do, ends the watch.
    void done(int result) override;

signals:
    // The watch has logged: its start with the first read, its end, or a failure and its end.
    void logged();

private:
    void buildControls();
    void start();
    void poll();
    void showRead(int32_t value);
    void fail(const QString& cycleLines);
    // Logs the end line and stops the timer.
    void finish();
    void showState();
    void save();

    Connection& log_;
    BusTurn& turn_;
    const RunFiles& runFiles_;
    StringLogBox cycleLog_;
    Connection cycleConnection_;

    std::array<Target, 2> targets_{};
    Target target_;
    bool watching_ = false;
    bool pollWaiting_ = false;
    QTimer timer_;
    QElapsedTimer clock_;
    std::vector<WatchRead> reads_;
    int changes_ = 0;
    QString failure_;

    QComboBox* module_ = nullptr;
    QComboBox* period_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* save_ = nullptr;
    LampBoard* lamps_ = nullptr;
    QLabel* value_ = nullptr;
    InputChart* chart_ = nullptr;
    WatchChanges* changeRows_ = nullptr;
    QTableView* changeTable_ = nullptr;
    QLabel* state_ = nullptr;
};
