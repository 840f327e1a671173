/*
 * Reads one module's input port repeatedly and shows the results. start() clears the last watch's
 * data and arms the timer; each tick runs poll(), which reads one byte under the bus turn and
 * hands it to showRead(), or ends the watch through fail(). The chart, the totals and the saved
 * file all draw on reads_. The buttons and the status line are derived from watching_, reads_ and
 * failure_, so showState() has to run after these change.
 */
#include "window/input_watch.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>

#include <array>
#include <optional>

#include "window/beside_window.h"
#include "window/bus_turn.h"
#include "window/byte_read.h"
#include "window/fonts.h"
#include "window/input_chart.h"
#include "window/lamp_board.h"
#include "window/lamp_colours.h"
#include "window/lamp_places.h"
#include "window/log_texts.h"
#include "window/press.h"
#include "window/save_dialog.h"
#include "window/save_file.h"
#include "window/watch_changes.h"

using namespace logtext;

namespace {

// The periods offered, in milliseconds; the default is 500 ms.
constexpr std::array kPeriodsMs = {100, 200, 500, 1000, 2000, 5000, 10000};
// An index into kPeriodsMs, so it must move if a period is inserted before 500.
constexpr int kDefaultPeriod = 2;

// The last line of a cycle's log, without its line end: the line of the step that failed.
QString lastLine(const QString& lines) {
    // Each line ends in kCrLf, so a plain split would leave an empty last part, and that would be
    // returned instead of the text.
    const QStringList found = lines.split(kCrLf, Qt::SkipEmptyParts);
    return found.isEmpty() ? QString() : found.last();
}

}  // namespace

InputWatch::InputWatch(bus::MGPNI& bus, Connection& log, BusTurn& turn, const RunFiles& runFiles,
                       QWidget* parent)
    : QDialog(parent),
      log_(log),
      turn_(turn),
      runFiles_(runFiles),
      cycleConnection_(bus, cycleLog_) {
    setObjectName(QStringLiteral("InputWatch"));
    setWindowTitle(tr("Watch Input Port"));
    setModal(false);
    // Qt's default coarse timer may be 5% off, which is half a second at the 10 s period.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &InputWatch::poll);
    buildControls();
    showState();
}

void InputWatch::buildControls() {
    module_ = new QComboBox(this);
    module_->setObjectName(QStringLiteral("module"));
    period_ = new QComboBox(this);
    period_->setObjectName(QStringLiteral("period"));
    // The items keep the order of kPeriodsMs because start() uses the chosen row as an index into
    // it. The division drops fractions: 2000 reads "2 s", but a period of 1500 would read "1 s".
    for (int ms : kPeriodsMs)
        period_->addItem(ms < 1000 ? tr("%1 ms").arg(ms) : tr("%1 s").arg(ms / 1000));
    period_->setCurrentIndex(kDefaultPeriod);
    start_ = new QPushButton(tr("Start"), this);
    start_->setObjectName(QStringLiteral("start"));
    start_->setDefault(true);
    stop_ = new QPushButton(tr("Stop"), this);
    stop_->setObjectName(QStringLiteral("stop"));
    save_ = new QPushButton(tr("&Save..."), this);
    save_->setObjectName(QStringLiteral("save"));
    save_->setAutoDefault(false);
    connect(start_, &QPushButton::clicked, this, &InputWatch::start);
    connect(stop_, &QPushButton::clicked, this, &InputWatch::stop);
    connect(save_, &QPushButton::clicked, this, &InputWatch::save);

    auto* choices = new QFormLayout;
    auto* moduleLabel = new QLabel(tr("&Module:"), this);
    moduleLabel->setBuddy(module_);
    auto* periodLabel = new QLabel(tr("&Period:"), this);
    periodLabel->setBuddy(period_);
    choices->addRow(moduleLabel, module_);
    choices->addRow(periodLabel, period_);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(stop_);
    buttons->addWidget(save_);

    // The latest value on a row of lamps drawn as the panel draws its rows, its legend below.
    lamps_ = new LampBoard(lampRowPlaces(4), LedOffColor, this);
    lamps_->setObjectName(QStringLiteral("lamps"));
    lamps_->setFixedSize(168, 40);
    auto* legend = new QLabel(QStringLiteral("TD8 → TD1"), lamps_);
    legend->setFont(legendFont());
    legend->move(56, 21);
    legend->adjustSize();
    value_ = new QLabel(this);
    value_->setObjectName(QStringLiteral("value"));

    auto* top = new QHBoxLayout;
    top->addLayout(choices);
    top->addLayout(buttons);
    top->addStretch();
    top->addWidget(lamps_);
    top->addWidget(value_);

    // The chart holds a reference to reads_, not a copy, so a new read needs only an update() of
    // the chart.
    chart_ = new InputChart(reads_, this);
    chart_->setObjectName(QStringLiteral("chart"));

    changeRows_ = new WatchChanges(this);
    changeRows_->setHorizontalHeaderLabels({tr("Time"), tr("Value"), QStringLiteral("TD8 → TD1")});
    changeTable_ = new QTableView(this);
    changeTable_->setObjectName(QStringLiteral("changes"));
    changeTable_->setModel(changeRows_);
    changeTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    changeTable_->verticalHeader()->hide();
    changeTable_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    changeTable_->horizontalHeader()->setStretchLastSection(true);
    changeTable_->setColumnWidth(0, 120);

    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("state"));
    state_->setWordWrap(true);
    // The label also shows log text after a failure; plain text keeps Qt from taking any of it for
    // markup.
    state_->setTextFormat(Qt::PlainText);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(chart_, 3);
    layout->addWidget(changeTable_, 2);
    layout->addWidget(state_);
}

void InputWatch::present(const Target& xdp, const Target& zaq) {
    if (!watching_) {
        targets_ = {xdp, zaq};
        // Taken before clear(), which resets the index, so the operator's choice survives the
        // rebuild. In the still empty list of the first call the index is -1, which becomes 0.
        const int chosen = std::max(module_->currentIndex(), 0);
        module_->clear();
        for (const Target& target : targets_)
            module_->addItem(tr("%1 (GPIB address %2)")
                                 .arg(target.addressLabel.section(u' ', 0, 0), target.addressText));
        module_->setCurrentIndex(chosen);
    }
    // Beside the panel, whose 一括出力 changes what is watched.
    if (!isVisible() && parentWidget() != nullptr) placeBeside(*this, *parentWidget()->window());
    QDialog::show();
    raise();
    activateWindow();
}

void InputWatch::start() {
    if (watching_) return;
    target_ = targets_.at(static_cast<std::size_t>(std::max(module_->currentIndex(), 0)));
    const int periodMs = kPeriodsMs.at(static_cast<std::size_t>(period_->currentIndex()));
    reads_.clear();
    changeRows_->restart();
    changes_ = 0;
    failure_.clear();
    watching_ = true;
    clock_.start();
    log_.log(kWatchStart + addressLine(target_.addressLabel, target_.addressText) + kWatchPeriod +
             QString::number(periodMs) + kWatchPeriodEnd + kCrLf);
    // Started before the first poll(), because a failure there runs finish(), which stops the
    // timer; started afterwards, it would go on ticking with no watch.
    timer_.start(periodMs);
    showState();
    // Only after showState() has enabled the button, since a disabled widget does not take the
    // focus.
    stop_->setFocus();
    poll();
    emit logged();
}

void InputWatch::poll() {
    if (!watching_) return;
    // A press is under way, in an event loop it runs: this read comes once the press is over.
    if (turn_.taken()) {
        // The timer goes on ticking while the bus is taken. The flag lets only one callback be
        // queued, so ten missed ticks give one late read, not ten. If the watch is stopped
        // meanwhile, the callback clears the flag and poll() returns at its first line.
        if (!pollWaiting_)
            turn_.whenFree(this, [this] {
                pollWaiting_ = false;
                poll();
            });
        pollWaiting_ = true;
        return;
    }
    std::optional<int32_t> value;
    {
        // The block destroys the cycle first and the scope second, both before the cycle's lines
        // are taken and the result is shown.
        const PressScope scope(turn_);
        ConnectionCycle cycle(cycleConnection_, target_.addressLabel, target_.addressText);
        value = readByte(cycle, instruments::Quantity::InputPort);
    }
    const QString cycleLines = cycleLog_.take();
    if (value)
        showRead(*value);
    else
        fail(cycleLines);
}

void InputWatch::showRead(int32_t value) {
    // Compared before the push, after which back() would be the new read itself. The first read
    // counts as changed so that the lamps, the value and the table get filled, but it does not
    // raise changes_: reads of 5, 5, 7 give two table rows and one change.
    const bool changed = reads_.empty() || reads_.back().value != value;
    reads_.push_back({QDateTime::currentDateTime(), clock_.elapsed(), value});
    if (changed) {
        if (reads_.size() > 1) ++changes_;
        changeRows_->add(reads_.back());
        changeTable_->scrollToBottom();
        lamps_->showBits(0, value);
        value_->setText(tr("Value: %1").arg(value));
    }
    chart_->update();
    showState();
}

void InputWatch::fail(const QString& cycleLines) {
    // The pane gets the failed read's lines as the input-port button would have logged them.
    log_.log(cycleLines);
    // Set before finish(), whose showState() displays it. The two-argument arg() fills both places
    // in one pass, so a "%2" inside the log line is left as it is.
    failure_ = tr("Watching stopped at a failure: %1\nStatus of the last call: %2")
                   .arg(lastLine(cycleLines), cycleConnection_.statusText());
    finish();
    emit logged();
}

void InputWatch::stop() {
    if (!watching_) return;
    finish();
    emit logged();
}

// Shared by stop() and fail(). It does not emit logged() itself; the callers do so once all their
// lines are in the log.
void InputWatch::finish() {
    timer_.stop();
    watching_ = false;
    log_.log(kWatchEnd + kWatchReads + QString::number(reads_.size()) + kWatchTimes +
             kWatchChanges + QString::number(changes_) + kWatchTimes + kCrLf);
    showState();
    start_->setFocus();
}

void InputWatch::showState() {
    module_->setEnabled(!watching_);
    period_->setEnabled(!watching_);
    start_->setEnabled(!watching_);
    stop_->setEnabled(watching_);
    save_->setEnabled(!reads_.empty());
    QString counts = tr("%1 reads, %2 changes").arg(reads_.size()).arg(changes_);
    if (changeRows_->cut())
        counts += '\n' + tr("The table shows the newest %1 changes; Save keeps every read.")
                             .arg(WatchChanges::kShown);
    // The order matters: a failed watch usually has reads too, so the failure is tested before
    // them. It stays on display until the next start() clears it.
    if (watching_)
        state_->setText(tr("Watching: %1").arg(counts));
    else if (!failure_.isEmpty())
        state_->setText(failure_ + '\n' + counts);
    else if (!reads_.empty())
        state_->setText(tr("Stopped: %1").arg(counts));
    else
        state_->setText(tr("Stopped"));
}

void InputWatch::save() {
    const QString path =
        askSavePath(this, {tr("Save What Was Watched"), tr("CSV files (*.csv);;All files (*)"),
                           "zaq415xdp926-watch", "csv"});
    // The CSV is built only once a path is chosen, from the reads held at that moment; an empty
    // path saves nothing.
    if (!path.isEmpty()) saveWholeFile(this, path, watchCsv(reads_), runFiles_);
}

// stop() does nothing when no watch is running. The reads are kept, so they can still be saved
// when the window is shown again.
void InputWatch::done(int result) {
    stop();
    QDialog::done(result);
}
