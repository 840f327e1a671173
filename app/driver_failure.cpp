#include <QApplication>
#include <QMessageBox>

#include <cstdio>

#include "app/driver_failure.h"
#include "gpib/library_driver.h"
#include "window/window_title.h"
#include "window/zaq415xdp926.h"

void presentDriverFailureAfterPresses(ZAQ415XDP926& window, const gpib::LibraryDriver& driver) {
    QObject::connect(&window, &ZAQ415XDP926::pressEnded, &window, [&window, &driver] {
        const gpib::LoadReport& report = driver.loadReport();
        if (report.loaded()) return;
        const std::string text = driverFailureText(report);
        std::fprintf(stderr, "%s\n", text.c_str());
        // The press's last log line is on screen before the box covers the window.
        window.repaint();
        QMessageBox::critical(&window, kWindowTitle, QString::fromStdString(text));
        QApplication::exit(1);
    });
}
