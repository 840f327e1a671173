#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

#include "bus/mgpni.h"
#include "window/about_box.h"
#include "window/bus_turn.h"
#include "window/connection.h"
#include "window/lamp_colours.h"
#include "window/plain_text_log_box.h"
#include "window/save_file.h"
#include "window/tool_context.h"
#include "window/whole_log.h"
#include "window/window_title.h"

class InputWatch;
class CommandConsole;
class LampBoard;
class QAction;
class QCloseEvent;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QSlider;

namespace instruments {
struct ByteRead;
}

// The panel's only window: the controls of both instruments, the lamp rows and the log pane. Its
// constructor runs the startup sequence; closing it takes the bus offline.
class ZAQ415XDP926 : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kLampCount = 40;

    explicit ZAQ415XDP926(bus::MGPNI& bus, QWidget* parent = nullptr);

    QPlainTextEdit* logPane() const { return Text3; }
    // The operation log's text, line ends CR LF.
    QString logText() const { return logBox_->text(); }
    // Every text the panel has logged since it started, uncut, in UTF-8, as ファイル → ログを保存
    // saves it; the operator's own edits in the pane are not part of it.
    QByteArray savedLog() const { return wholeLog_.utf8(); }
    // Every text the panel logs goes to the observer too, as it is appended to the pane, uncut;
    // the operator's own edits in the pane do not.
    void setLogObserver(Connection::LogObserver observer) { logObserver_ = std::move(observer); }
    // What ヘルプ → バージョン情報 says of the program and its driver.
    void setProgramAbout(ProgramAbout about) { about_ = std::move(about); }
    // Said by whoever shows a box about the press that just ended (pressEnded), so that the
    // window shows no second box of the same failure.
    void notePressFailureShown() { pressFailureShown_ = true; }
    // The files the run goes on writing (its trace and log), which no save may replace.
    void setRunFiles(RunFiles files) { runFiles_ = std::move(files); }
    // The background colour of lamp Picture2(index), 0..39.
    QColor lampColor(int index) const;
    // The ツール menu, where the simulated panel adds the tools of its bench.
    QMenu* toolsMenu() const { return mnuTools; }

signals:
    // An action's log is in the pane and the busy cursor is gone: a button's press is over, or the
    // input-port watch has logged its start (with its first read) or its end.
    void pressEnded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout (zaq415xdp926_layout.cpp): creates every control at its place, with its caption.
    void buildMenu();
    void buildControls();
    void setFocusOrder();

    void connectLocalEvents();
    void Load();

    // The menus' own actions (menu_actions.cpp).
    void connectMenus();
    void saveLog();
    void openInputWatch();

    void RefreshMillivolts(int channel);
    void PreviewOutputByte();
    // True when the key would type a character the output-byte entry does not take.
    static bool FilterOutputByteKey(const QKeyEvent& key);

    // The instrument actions, one connection cycle a press (analog_output.cpp, reads.cpp,
    // digital_output.cpp).
    void connectActions();
    void Command1_Click();
    void Command2_Click();
    void DaOutput(double ch0Millivolts, double ch1Millivolts);
    void Command3_Click(int index);
    void Command4_Click(int index);
    void readByteRow(const QString& addressLabel, const QComboBox& addressList,
                     const instruments::ByteRead& read);
    void Command5_Click(int index);

    // The tools of the ツール menu (tools.cpp): each talks to the bus as a press does.
    void connectTools();
    ToolContext toolContext();
    void searchForInstruments();
    void showCommandConsole();

    // Lamps firstLamp .. firstLamp + 7 show bits 0 .. 7 of value by the lamp bit rule.
    void showLampRow(int firstLamp, int32_t value);

    bus::MGPNI& bus_;
    bool unloaded_ = false;
    BusTurn busTurn_;
    std::unique_ptr<PlainTextLogBox> logBox_;
    std::unique_ptr<Connection> connection_;
    WholeLog wholeLog_;
    Connection::LogObserver logObserver_;
    ProgramAbout about_;
    bool pressFailureShown_ = false;  // since the last pressEnded that a tool emitted
    RunFiles runFiles_;
    InputWatch* inputWatch_ = nullptr;  // made when first opened
    QPointer<CommandConsole> console_;

    QMenu* mnuFile = nullptr;
    QAction* mnuSaveLog = nullptr;
    QAction* mnuQuit = nullptr;
    QMenu* mnuTools = nullptr;
    QAction* mnuInputWatch = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuAboutQt = nullptr;
    QAction* mnuScan = nullptr;
    QAction* mnuConsole = nullptr;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    std::array<QLabel*, 6> Label6{};  // 0 the "CH1" row label, 1..5 the lamp-row legends
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    QFrame* Line3 = nullptr;
    QFrame* Line4 = nullptr;

    QComboBox* Combo1 = nullptr;  // range of channel 0
    QComboBox* Combo2 = nullptr;  // range of channel 1
    QComboBox* Combo3 = nullptr;  // address of the analog module
    QComboBox* Combo4 = nullptr;  // address of the digital module
    QComboBox* Combo5 = nullptr;  // OFF / ON
    QComboBox* Combo6 = nullptr;  // output line LD1..LD8
    QSlider* Slider1 = nullptr;
    QSlider* Slider2 = nullptr;
    QLineEdit* Text1 = nullptr;       // millivolts of channel 0
    QLineEdit* Text2 = nullptr;       // millivolts of channel 1
    QPlainTextEdit* Text3 = nullptr;  // the log pane
    QLineEdit* Text4 = nullptr;       // the output byte

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    std::array<QPushButton*, 2>
        Command3{};  // 0 status read, 1 input-port read of the analog module
    std::array<QPushButton*, 2>
        Command4{};  // members 2 and 3 (status, input port), kept at [index - 2]
    std::array<QPushButton*, 2> Command5{};  // 0 byte output, 1 single-line output
    LampBoard* Picture2 = nullptr;  // the client area, which draws the lamps Picture2(0..39)
};
