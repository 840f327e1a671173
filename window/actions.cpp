/*
 * Wires the window's eight buttons to their click handlers, then gives all of them a common last
 * step, pressEnded. Qt calls a signal's slots in the order they were connected, so the order of
 * the two loops matters.
 */
#include <QComboBox>
#include <QPushButton>

#include "window/zaq415xdp926.h"

void ZAQ415XDP926::connectActions() {
    connect(Command1, &QPushButton::clicked, this, &ZAQ415XDP926::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ZAQ415XDP926::Command2_Click);
    for (int index = 0; index < 2; ++index) {
        const auto member = static_cast<std::size_t>(index);
        connect(Command3[member], &QPushButton::clicked, this,
                [this, index] { Command3_Click(index); });
        // The handler gets 2 for the first button and 3 for the second, not 0 and 1.
        connect(Command4[member], &QPushButton::clicked, this,
                [this, index] { Command4_Click(index + 2); });
        connect(Command5[member], &QPushButton::clicked, this,
                [this, index] { Command5_Click(index); });
    }
    // Connected after the handlers, so it comes once each handler has returned.
    for (QPushButton* button : {Command1, Command2, Command3[0], Command3[1], Command4[0],
                                Command4[1], Command5[0], Command5[1]})
        connect(button, &QPushButton::clicked, this, &ZAQ415XDP926::pressEnded);
}
