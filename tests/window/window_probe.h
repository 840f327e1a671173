#pragma once

#include <QColor>
#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>

#include "window/zaq415xdp926.h"

// The window's control of that name; a missing one fails the test.
template <typename Control>
Control* findControl(const ZAQ415XDP926& window, const QString& name) {
    auto* found = window.findChild<Control*>(name);
    if (found == nullptr)
        throw std::runtime_error("no control " + name.toStdString() + " of that kind");
    return found;
}

// Lamps firstLamp .. firstLamp + 7 as a byte, bit k set when lamp firstLamp + k shows LedOnColor. A
// lamp in any other colour than the two fails the test.
inline unsigned litMask(const ZAQ415XDP926& window, int firstLamp) {
    unsigned mask = 0;
    for (int bit = 0; bit < 8; ++bit) {
        const QColor colour = window.lampColor(firstLamp + bit);
        EXPECT_TRUE(colour == LedOnColor || colour == LedOffColor) << "lamp " << firstLamp + bit;
        if (colour == LedOnColor) mask |= 1u << bit;
    }
    return mask;
}
