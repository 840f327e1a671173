#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <atomic>
#include <vector>

#include "sim/bench.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;
class ZAQ415XDP926;

// The window ベンチの操作 of the simulated panel: the bench changed while it runs, as a script
// changes it through the control socket and in the same words. For each module its eight input
// lines as switches (the XDP-926's follow its outputs while "inputs follow outputs" is on, as they
// do at the start), a service request, the module taken off the bus and back, and its status byte
// as it changes; for the whole bench, the next call of a kind made to fail. Its own list holds each
// change with its time and the bench's answer; the panel's log gets none of them. Not modal.
class BenchSteering final : public QDialog {
    Q_OBJECT

public:
    // `bench` must outlive the window.
    BenchSteering(sim::Bench& bench, QWidget* parent);
    ~BenchSteering() override;

    // Shows the window beside the panel.
    void present();

private:
    // The switches of one module.
    struct ModuleRow {
        int address = 0;
        bool xdp = false;
        std::array<QCheckBox*, 8> lines{};  // line k is bit k
        QCheckBox* follow = nullptr;        // the XDP-926's only
        QCheckBox* present = nullptr;
        QLabel* statusByte = nullptr;
    };

    void buildModule(const sim::Bench::ModuleState& state, QVBoxLayout& layout);
    void buildFault(QVBoxLayout& layout);
    // Carries out one control line and lists it with its time and the answer.
    void steer(const QString& line);
    void setLinesFrom(const ModuleRow& row);
    // Shows the bench's state now; called after every change, from the window's own thread.
    void showState();

    sim::Bench& bench_;
    std::vector<ModuleRow> modules_;
    QComboBox* faultCall_ = nullptr;
    QComboBox* faultCode_ = nullptr;
    QPlainTextEdit* changes_ = nullptr;
    std::atomic<bool> showPending_ = false;  // a showState is queued
};

// Adds ツール → ベンチの操作 to the panel's window, opening the window over `bench`.
void addBenchSteering(ZAQ415XDP926& window, sim::Bench& bench);
