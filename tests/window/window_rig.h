/*
 * Fixture that gives each test a fresh window on a bus object with a recording driver.
 */
#pragma once

#include <QString>

#include <gtest/gtest.h>

#include "bus/mgpni.h"
#include "tests/support/recording_driver.h"
#include "tests/window/window_probe.h"
#include "window/zaq415xdp926.h"

// The window on a bus whose driver records every call.
class WindowTest : public testing::Test {
protected:
    // Order matters: gp is built from driver and window from gp, and destruction runs in reverse.
    test_support::RecordingDriver driver;
    bus::MGPNI gp{driver};
    ZAQ415XDP926 window{gp};

    template <typename Control>
    Control* control(const QString& name) const {
        return findControl<Control>(window, name);
    }

    unsigned litMask(int firstLamp) const { return ::litMask(window, firstLamp); }
};
