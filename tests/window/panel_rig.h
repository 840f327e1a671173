#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/window/bench_rig.h"
#include "window/zaq415xdp926.h"

// The window's control of that name; a missing one fails the test.
template <typename Control>
Control* findControl(const ZAQ415XDP926& window, const QString& name) {
    auto* found = window.findChild<Control*>(name);
    if (found == nullptr)
        throw std::runtime_error("no control " + name.toStdString() + " of that kind");
    return found;
}

// The window on the simulated bench (see BenchRig).
class Panel : public BenchRig {
public:
    explicit Panel(const std::vector<std::string>& benchWords = {})
        : BenchRig(benchWords), window(gp) {}

    ZAQ415XDP926 window;

    template <typename Control>
    Control* control(const QString& name) const {
        return findControl<Control>(window, name);
    }

    // Presses the button and returns what the press added to the log; `calls` then holds the
    // press's driver calls.
    QString press(const QString& button) {
        calls.clear();
        const QString before = window.logText();
        control<QAbstractButton>(button)->click();
        const QString after = window.logText();
        EXPECT_TRUE(after.startsWith(before)) << "the log was cut during a short test";
        return after.mid(before.size());
    }

    // Lamps firstLamp .. firstLamp + 7 as a byte, bit k set when lamp firstLamp + k shows
    // LedOnColor. A lamp in any other colour than the two fails the test.
    unsigned litMask(int firstLamp) const {
        unsigned mask = 0;
        for (int bit = 0; bit < 8; ++bit) {
            const QColor colour = window.lampColor(firstLamp + bit);
            EXPECT_TRUE(colour == LedOnColor || colour == LedOffColor)
                << "lamp " << firstLamp + bit;
            if (colour == LedOnColor) mask |= 1u << bit;
        }
        return mask;
    }
};

// The panel as a test fixture.
class WindowTest : public testing::Test, public Panel {};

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
