#include "app/driver_failure.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

#include "window/window_title.h"

void reportDriverFailure(const std::string& message) {
    const std::string advice =
        message +
        "\nTo try the panel without a GPIB board, start zaq415xdp926-sim: the same "
        "panel on a simulated bench.";
    const QString text = QString::fromStdString(advice);
    std::fprintf(stderr, "%s\n", advice.c_str());
    QMessageBox::critical(QApplication::activeWindow(), WindowTitle, text);
    QApplication::exit(1);
}
