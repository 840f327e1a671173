#include "app/replay_departures.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>

#include <utility>

#include "window/plain_message_box.h"
#include "window/zaq415xdp926.h"

void ReplayDepartures::add(const std::string& line) {
    const std::lock_guard lock(mutex_);
    pending_.push_back(line);
}

std::vector<std::string> ReplayDepartures::takeAll() {
    const std::lock_guard lock(mutex_);
    return std::exchange(pending_, {});
}

void ReplayDepartures::presentAfterPresses(ZAQ415XDP926& window) {
    QObject::connect(&window, &ZAQ415XDP926::pressEnded, &window, [this, &window] {
        const std::vector<std::string> departures = takeAll();
        if (departures.empty()) return;
        QStringList lines;
        for (const std::string& line : departures) lines << QString::fromStdString(line);
        // The press's last log line is on screen before the box covers the window.
        window.repaint();
        QMessageBox box(QMessageBox::Warning, window.windowTitle(),
                        QCoreApplication::translate(
                            "ReplayDepartures",
                            "This press departed from the recording being replayed: from there "
                            "on its calls failed (ERR, EDVR)."),
                        QMessageBox::Ok, &window);
        box.setInformativeText(lines.join('\n'));
        // The departures quote the recording's bytes, which may look like markup.
        showAsPlainText(box);
        box.exec();
    });
}
