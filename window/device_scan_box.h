#pragma once

#include <cstdint>

#include "window/device_scan.h"

class QWidget;

// Shows what a scan found in a dialog of its own, each answering address marked when a module's
// address list has it selected; returns when the operator closes it.
void showDeviceScan(QWidget* parent, const DeviceScan& scan, int16_t zaqAddress,
                    int16_t xdpAddress);
