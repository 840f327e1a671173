#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/panel_rig.h"
#include "window/zaq415xdp926.h"

using test_support::findControl;

// The panel on the simulated bench (see test_support::BenchPanel), with the window tests' checks.
class Panel : public test_support::BenchPanel {
public:
    explicit Panel(const std::vector<std::string>& benchWords = {}) : BenchPanel(benchWords) {}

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
