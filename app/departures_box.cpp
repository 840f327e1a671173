#include "app/departures_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>

#include "window/plain_message_box.h"
#include "window/zaq415xdp926.h"

void presentDeparturesAfterPresses(ReplayDepartures& departures, ZAQ415XDP926& window) {
    QObject::connect(&window, &ZAQ415XDP926::pressEnded, &window, [&departures, &window] {
        const std::vector<std::string> lines = departures.takeAll();
        if (lines.empty()) return;
        QStringList shown;
        for (const std::string& line : lines) shown << QString::fromStdString(line);
        // The press's last log line is on screen before the box covers the window.
        window.repaint();
        QMessageBox box(QMessageBox::Warning, window.windowTitle(),
                        QCoreApplication::translate(
                            "ReplayDepartures",
                            "This press departed from the recording being replayed: from there "
                            "on its calls failed (ERR, EDVR)."),
                        QMessageBox::Ok, &window);
        box.setInformativeText(shown.join('\n'));
        // The departures quote the recording's bytes, which may look like markup.
        showAsPlainText(box);
        box.exec();
    });
}
