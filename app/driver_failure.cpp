#include "app/driver_failure.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>

#include "app/driver_advice.h"
#include "app/program_texts.h"
#include "gpib/library_driver.h"
#include "window/plain_message_box.h"
#include "window/window_title.h"
#include "window/zaq415xdp926.h"

DriverFailureMessage driverFailureMessage(const gpib::LoadReport& report) {
    const DriverAdvice advice = driverAdvice();
    DriverFailureMessage message;
    // One text around the advice, so that the translation sets the sentences' spacing.
    message.summary = QCoreApplication::translate(
                          "DriverFailure",
                          "No GPIB driver library could be loaded, so the press did not reach the "
                          "bus. %1 Then press the button again; to try the panel without a GPIB "
                          "board, start zaq415xdp926-sim, the same panel on a simulated bench.")
                          .arg(programText(advice.install));
    message.details = QCoreApplication::translate("DriverFailure", "Tried, in this order:") + '\n';
    for (const gpib::LoadAttempt& attempt : report.passedOver)
        message.details += QStringLiteral("  %1 (%2)\n")
                               .arg(QString::fromStdString(attempt.library),
                                    QString::fromStdString(attempt.reason));
    message.details += programText(advice.searched);
    return message;
}

void presentDriverFailureAfterPresses(ZAQ415XDP926& window, gpib::LibraryDriver& driver) {
    QObject::connect(&window, &ZAQ415XDP926::pressEnded, &window, [&window, &driver] {
        const gpib::LoadReport report = driver.loadReport();
        if (report.loaded()) return;
        // Each press after a failed load loads again, so this is once per failed load.
        driver.loadAgainAtNextCall();
        const DriverFailureMessage message = driverFailureMessage(report);
        std::fprintf(stderr, "%s\n%s\n", message.summary.toStdString().c_str(),
                     message.details.toStdString().c_str());
        // The press's last log line is on screen before the box covers the window.
        window.repaint();
        QMessageBox box(QMessageBox::Critical, kWindowTitle, message.summary, QMessageBox::Ok,
                        &window);
        box.setDetailedText(message.details);
        // The libraries' names and the loader's reasons are the system's.
        showAsPlainText(box);
        box.exec();
    });
}
