/*
 * Turns a press of a read button into one connection cycle and a row of lamps. The click handlers
 * only choose the address list and the read; readByteRow does the rest for both modules.
 */
#include <QComboBox>

#include <optional>

#include "instruments/reads.h"
#include "window/byte_read.h"
#include "window/lamp_rows.h"
#include "window/log_texts.h"
#include "window/press.h"
#include "window/zaq415xdp926.h"

using namespace logtext;
using instruments::ByteRead;

void ZAQ415XDP926::Command3_Click(int index) {
    readByteRow(kZaqAddressLabel, *Combo3,
                index == 0 ? instruments::kZaqStatusRead : instruments::kZaqInputRead);
}

void ZAQ415XDP926::Command4_Click(int index) {
    readByteRow(kXdpAddressLabel, *Combo4,
                index == 2 ? instruments::kXdpStatusRead : instruments::kXdpInputRead);
}

void ZAQ415XDP926::readByteRow(const QString& addressLabel, const QComboBox& addressList,
                               const ByteRead& read) {
    Press press(*connection_, *logBox_, busTurn_, addressLabel, addressList.currentText());
    // Tests whether a value came, not whether it is nonzero: a reply of 0 is shown too.
    if (const std::optional<int32_t> value = readByte(press, read.quantity))
        showLampRow(firstLamp(read.row), *value);
}
