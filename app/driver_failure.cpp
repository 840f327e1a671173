#include "app/driver_failure.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <iostream>
#include <memory>

#include "app/driver_advice.h"
#include "app/program_texts.h"
#include "bus/mgpni.h"
#include "gpib/library_driver.h"
#include "window/plain_message_box.h"
#include "window/window_title.h"
#include "window/zaq415xdp926.h"

DriverFailureMessage driverFailureMessage(const gpib::LoadReport& report) {
    const DriverAdvice advice = driverAdvice();
    DriverFailureMessage message;
    // One text around the advice, so that the translation sets the sentences' spacing. A button
    // or a menu action may have found no driver: the advice fits either.
    message.summary = QCoreApplication::translate(
                          "DriverFailure",
                          "No GPIB driver library could be loaded, so nothing reached the bus. %1 "
                          "Then do it again: the next button or menu action loads the driver "
                          "anew, without a restart. %2")
                          .arg(programText(advice.install), programText(advice.simulated));
    message.details = QCoreApplication::translate("DriverFailure", "Tried, in this order:") + '\n';
    for (const gpib::LoadAttempt& attempt : report.passedOver)
        message.details += QStringLiteral("  %1 (%2)\n")
                               .arg(QString::fromStdString(attempt.library),
                                    QString::fromStdString(attempt.reason));
    message.details += programText(advice.searched);
    return message;
}

void presentDriverFailureAfterPresses(ZAQ415XDP926& window, bus::MGPNI& bus,
                                      gpib::LibraryDriver& driver) {
    QObject::connect(&window, &ZAQ415XDP926::pressEnded, &window, [&window, &bus, &driver] {
        const gpib::LoadReport report = driver.loadReport();
        if (report.loaded()) return;
        // No call reached a driver, so no descriptor is online: the next press's GpInit must not
        // take the failed ibdev's -1 offline on the driver that may have appeared by then.
        bus.GpOpened = 0;
        // Each press after a failed load loads again, so this is once per failed load.
        driver.loadAgainAtNextCall();
        const DriverFailureMessage message = driverFailureMessage(report);
        // Through std::cerr, which writes to a console as wide text.
        std::cerr << message.summary.toStdString() << '\n'
                  << message.details.toStdString() << std::endl;
        // The press's last log line is on screen before the box covers the window.
        window.repaint();
        const std::unique_ptr<QMessageBox> box = driverFailureBox(message, &window);
        // The libraries' names and the loader's reasons are the system's.
        showAsPlainText(*box);
        box->exec();
        window.notePressFailureShown();
    });
}

std::unique_ptr<QMessageBox> driverFailureBox(const DriverFailureMessage& message,
                                              QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, kWindowTitle, message.summary,
                                             QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setDetailedText(message.details);
    // The details button would take Return once clicked, as a dialog's focused button does: OK
    // keeps it, shown or hidden the details.
    for (QAbstractButton* button : box->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button);
            push && button != box->button(QMessageBox::Ok))
            push->setAutoDefault(false);
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}
