#pragma once

#include <QAbstractButton>
#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bus/mgpni.h"
#include "sim/bench.h"
#include "sim/bench_options.h"
#include "gpib/call_record.h"
#include "tests/window/window_probe.h"
#include "window/zaq415xdp926.h"

// The window on the simulated bench, built from the bench's command-line words, with the bench's
// record of every driver call.
class Panel {
public:
    explicit Panel(const std::vector<std::string>& benchWords = {})
        : bench(options(benchWords)), gp(bench), window(gp) {
        bench.setCallObserver([this](const gpib::CallRecord& call) { calls.push_back(call); });
    }

    sim::Bench bench;
    bus::MGPNI gp;
    ZAQ415XDP926 window;
    std::vector<gpib::CallRecord> calls;  // the bench's record of every driver call

    template <typename Control>
    Control* control(const QString& name) const {
        return findControl<Control>(window, name);
    }

    // Presses the button and returns what the press added to the log.
    QString press(const QString& button) {
        calls.clear();
        const QString before = window.logText();
        control<QAbstractButton>(button)->click();
        const QString after = window.logText();
        EXPECT_TRUE(after.startsWith(before)) << "the log was cut during a short test";
        return after.mid(before.size());
    }

    // The messages written since the last press.
    std::vector<std::string> writes() const {
        std::vector<std::string> messages;
        for (const gpib::CallRecord& call : calls)
            if (call.call == gpib::Call::ibwrt) messages.push_back(call.bytes);
        return messages;
    }

    // Lamps firstLamp .. firstLamp + 7 as a byte, bit k set when lamp firstLamp + k is lit.
    unsigned litMask(int firstLamp) const { return ::litMask(window, firstLamp); }

    bool busOnline() const { return !bench.onlineDescriptors().empty(); }

private:
    static sim::BenchOptions options(const std::vector<std::string>& words) {
        const sim::ParsedOptions parsed = sim::parseBenchOptions(words);
        if (!parsed.error.empty()) throw std::invalid_argument(parsed.error);
        return parsed.options;
    }
};

// The lines every press logs before its own: the address lines and a successful open.
inline QString openedLog(const QString& model, int address) {
    return QStringLiteral("\r\n") + model + " " + QString::number(address) +
           QStringLiteral(
               "\r\nパソコン GPIB ADDRESS = 0\r\n"
               "初期設定開始・・・STA:&H100< CMPL > err:&H0・・完了\r\n"
               "タイムアウト設定・・・・・完了\r\n"
               "インターフェースクリアを発行・・・・・完了\r\n");
}

inline const QString kClosedLog = QStringLiteral("終了処理開始・・・STA:&H100< CMPL > err:&H0\r\n");
