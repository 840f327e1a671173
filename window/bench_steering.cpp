/*
 * Builds a dialog that steers a simulated bench and mirrors its state. A switch or button composes
 * a text control line; steer applies it, lists the answer and refreshes the switches from the
 * bench, so they show what the bench holds rather than what was clicked. Changes made elsewhere
 * reach the same refresh through an observer, queued onto the window's thread. Refreshing blocks
 * the switches' signals, or setting them from code would send new commands. Rows and modules are
 * matched by position, in the order the bench listed them at construction.
 */
#include "window/bench_steering.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include <string>

#include "bus/status_byte.h"
#include "gpib/calls.h"
#include "gpib/driver_names.h"
#include "sim/control_line.h"
#include "window/beside_window.h"
#include "window/zaq415xdp926.h"

namespace {

// The status byte in hexadecimal, then the names of its bits that are set.
QString statusByteText(int statusByte) {
    // Two digits, padded with a zero: 5 becomes 0x05. toUpper also raises the prefix, so 0x4a
    // turns into 0X4A and the next line puts the small x back.
    QString text = QStringLiteral("0x%1").arg(statusByte, 2, 16, QLatin1Char('0')).toUpper();
    text.replace(QStringLiteral("0X"), QStringLiteral("0x"));
    return text + QString::fromStdString(bus::statusByteNames(static_cast<uint8_t>(statusByte)));
}

}  // namespace

BenchSteering::BenchSteering(sim::Bench& bench, QWidget* parent) : QDialog(parent), bench_(bench) {
    setObjectName(QStringLiteral("BenchSteering"));
    setWindowTitle(tr("Steer the Bench"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    for (const sim::Bench::ModuleState& state : bench_.moduleStates()) buildModule(state, *layout);
    buildFault(*layout);
    layout->addWidget(new QLabel(tr("Changes:"), this));
    changes_ = new QPlainTextEdit(this);
    changes_->setObjectName(QStringLiteral("changes"));
    changes_->setReadOnly(true);
    layout->addWidget(changes_);
    showState();
    // A call or a change from the control socket may come from any thread: the window shows it
    // from its own, once for all that came meanwhile.
    bench_.setChangeObserver([this] {
        // exchange returns the old value, so of several threads arriving together only the first
        // queues a refresh; the others rely on that one.
        if (!showPending_.exchange(true))
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Cleared before the state is read: a change that arrives during showState
                    // then queues another refresh instead of being missed.
                    showPending_ = false;
                    showState();
                },
                Qt::QueuedConnection);
    });
}

BenchSteering::~BenchSteering() {
    // The bench outlives this window and would otherwise go on calling an observer that holds a
    // dangling pointer.
    bench_.setChangeObserver({});
}

void BenchSteering::present() {
    // Placed only while hidden, so choosing the menu entry again does not move a window that is
    // already open.
    if (!isVisible() && parentWidget() != nullptr) placeBeside(*this, *parentWidget()->window());
    show();
    raise();
    activateWindow();
}

void BenchSteering::buildModule(const sim::Bench::ModuleState& state, QVBoxLayout& layout) {
    const QString address = QString::number(state.address);
    const QString model = state.xdp ? QStringLiteral("XDP-926") : QStringLiteral("ZAQ-415");
    auto* box = new QGroupBox(tr("%1 (GPIB address %2)").arg(model, address), this);
    auto* form = new QFormLayout(box);
    ModuleRow row;
    row.address = state.address;
    row.xdp = state.xdp;
    auto* lines = new QHBoxLayout;
    // TD8 first, as the panel's lamp rows show them.
    for (int bit = 7; bit >= 0; --bit) {
        auto* line = new QCheckBox(QStringLiteral("TD%1").arg(bit + 1), box);
        line->setObjectName(QStringLiteral("line%1_%2").arg(address).arg(bit + 1));
        lines->addWidget(line);
        // Stored by bit number although the row is laid out from bit 7 down, so index 0 is TD1 for
        // setLinesFrom and showState.
        row.lines[static_cast<std::size_t>(bit)] = line;
    }
    form->addRow(tr("Input lines:"), lines);
    if (state.xdp) {
        row.follow = new QCheckBox(tr("Inputs follow outputs"), box);
        row.follow->setObjectName(QStringLiteral("follow%1").arg(address));
        form->addRow(row.follow);
    }
    row.present = new QCheckBox(tr("On the bus"), box);
    row.present->setObjectName(QStringLiteral("present%1").arg(address));
    auto* request = new QPushButton(tr("Request Service"), box);
    request->setObjectName(QStringLiteral("srq%1").arg(address));
    auto* presence = new QHBoxLayout;
    presence->addWidget(row.present);
    presence->addWidget(request);
    form->addRow(presence);
    row.statusByte = new QLabel(box);
    row.statusByte->setObjectName(QStringLiteral("statusByte%1").arg(address));
    row.statusByte->setTextFormat(Qt::PlainText);
    form->addRow(tr("Status byte:"), row.statusByte);
    layout.addWidget(box);

    // The handlers capture this index, not a reference to the row: a later push_back may move the
    // rows in memory.
    const std::size_t index = modules_.size();
    modules_.push_back(row);
    for (QCheckBox* line : row.lines)
        connect(line, &QCheckBox::toggled, this, [this, index] { setLinesFrom(modules_[index]); });
    // Switching off has no control line of its own. It sends the lines as they are shown, so the
    // inputs start from the values they last followed.
    if (row.follow)
        connect(row.follow, &QCheckBox::toggled, this, [this, index](bool on) {
            if (on)
                steer(QStringLiteral("follow %1").arg(modules_[index].address));
            else
                setLinesFrom(modules_[index]);
        });
    connect(row.present, &QCheckBox::toggled, this, [this, index](bool on) {
        steer((on ? QStringLiteral("present %1") : QStringLiteral("absent %1"))
                  .arg(modules_[index].address));
    });
    connect(request, &QPushButton::clicked, this,
            [this, index] { steer(QStringLiteral("srq %1").arg(modules_[index].address)); });
}

namespace {

// A list of the rows' names (a call's, an error code's), as the control lines spell them.
template <typename Rows>
QComboBox* nameList(QWidget* parent, const char* objectName, const Rows& rows) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(objectName));
    // Each name is passed with its length, so it needs no terminating null.
    for (const auto& row : rows)
        list->addItem(QString::fromLatin1(row.name.data(), static_cast<int>(row.name.size())));
    return list;
}

}  // namespace

void BenchSteering::buildFault(QVBoxLayout& layout) {
    auto* box = new QGroupBox(tr("Next call"), this);
    auto* row = new QHBoxLayout(box);
    faultCall_ = nameList(box, "faultCall", gpib::kCalls);
    faultCall_->setCurrentText(QStringLiteral("ibrd"));
    faultCode_ = nameList(box, "faultCode", gpib::kErrorCodes);
    // TIMO is a status bit of GPIB calls rather than an error code, so it is added after the
    // table's rows.
    faultCode_->addItem(QStringLiteral("TIMO"));
    faultCode_->setCurrentText(QStringLiteral("EABO"));
    auto* fail = new QPushButton(tr("Make It Fail"), box);
    fail->setObjectName(QStringLiteral("failNext"));
    row->addWidget(faultCall_);
    row->addWidget(faultCode_);
    row->addWidget(fail);
    layout.addWidget(box);
    // With the choices set above, the line reads "fault next ibrd=EABO".
    connect(fail, &QPushButton::clicked, this, [this] {
        steer(QStringLiteral("fault next %1=%2")
                  .arg(faultCall_->currentText(), faultCode_->currentText()));
    });
}

// Sends all eight lines as one number, whichever was toggled: TD1 and TD8 checked give 1 + 128 =
// 129, so the other lines must already show the bench's state.
void BenchSteering::setLinesFrom(const ModuleRow& row) {
    int lines = 0;
    for (std::size_t bit = 0; bit < row.lines.size(); ++bit)
        if (row.lines[bit]->isChecked()) lines |= 1 << bit;
    steer(QStringLiteral("input %1 %2").arg(row.address).arg(lines));
}

void BenchSteering::steer(const QString& line) {
    const std::string answer = sim::applyControlLine(bench_, line.toStdString());
    changes_->appendPlainText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")) +
                              QStringLiteral("  ") + line + QStringLiteral(": ") +
                              QString::fromStdString(answer));
    // Sets the switches from the bench whatever the answer was, so one whose change was not taken
    // goes back.
    showState();
}

void BenchSteering::showState() {
    const std::vector<sim::Bench::ModuleState> states = bench_.moduleStates();
    for (std::size_t i = 0; i < states.size() && i < modules_.size(); ++i) {
        const sim::Bench::ModuleState& state = states[i];
        const ModuleRow& row = modules_[i];
        // Without the blockers, setChecked would emit toggled and send a control line for a change
        // the bench already has. Each blocker lasts to the end of its scope.
        const QSignalBlocker blockPresent(row.present);
        row.present->setChecked(state.present);
        if (row.follow) {
            const QSignalBlocker blockFollow(row.follow);
            row.follow->setChecked(state.inputsFollowOutputs);
        }
        for (std::size_t bit = 0; bit < row.lines.size(); ++bit) {
            const QSignalBlocker blockLine(row.lines[bit]);
            // An input port of 0x81 checks bits 0 and 7, TD1 and TD8.
            row.lines[bit]->setChecked((state.inputPort >> bit) & 1);
            // While the inputs follow the outputs the line switches only display, so a click
            // cannot send an input command.
            row.lines[bit]->setEnabled(!state.inputsFollowOutputs);
        }
        row.statusByte->setText(statusByteText(state.statusByte));
    }
}

void addBenchSteering(ZAQ415XDP926& window, sim::Bench& bench) {
    QAction* open = window.toolsMenu()->addAction(BenchSteering::tr("Steer the &Bench..."));
    open->setObjectName(QStringLiteral("mnuBenchSteering"));
    // The lambda keeps its own copy of this pointer, and being mutable it remembers the dialog
    // between triggers. The dialog is thus built at the first use and shown again later with its
    // list intact; the panel's window owns it as its parent.
    BenchSteering* steering = nullptr;
    QObject::connect(open, &QAction::triggered, &window, [&window, &bench, steering]() mutable {
        if (steering == nullptr) steering = new BenchSteering(bench, &window);
        steering->present();
    });
}
