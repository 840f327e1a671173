/*
 * Builds the About box and shows it without waiting for it to close. The box handles the copy key
 * itself, putting its title, text and button labels on the clipboard as plain text.
 */
#include "window/about_box.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

// A message box whose text Ctrl+C copies, as Qt's own boxes do on Windows: the title, the text and
// the buttons, each closed by a line of dashes.
class CopyableMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Keys other than copy go to the base class, which keeps Escape closing the box.
        if (!event->matches(QKeySequence::Copy)) {
            QMessageBox::keyPressEvent(event);
            return;
        }
        const QString rule = QStringLiteral("---------------------------\n");
        QString buttons;
        for (const QAbstractButton* button : this->buttons()) buttons += button->text() + "   ";
        QGuiApplication::clipboard()->setText(rule + windowTitle() + '\n' + rule + text() + '\n' +
                                              rule + buttons + '\n' + rule);
        event->accept();
    }
};

}  // namespace

QMessageBox* openAboutBox(QWidget* parent, const ProgramAbout& about) {
    const QString driver = about.driver ? about.driver() : QString();
    auto* box = new CopyableMessageBox(parent);
    // The box deletes itself on closing, so the returned pointer must not be used after that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("AboutBox"));
    box->setWindowTitle(QCoreApplication::translate("AboutBox", "About"));
    // The parent is dereferenced here, so it must not be null.
    box->setIconPixmap(parent->windowIcon().pixmap(64));
    box->setTextFormat(Qt::PlainText);
    box->setText(QCoreApplication::translate(
                     "AboutBox",
                     "%1\nZAQ-415 / XDP-926 test panel\n\nLicence: MIT\n"
                     "Copyright (c) 2026 the zaq415xdp926 authors\n\nQt %2\nDriver: %3")
                     .arg(about.nameAndVersion, QString::fromLatin1(qVersion()), driver));
    box->setStandardButtons(QMessageBox::Ok);
    // open() returns at once, unlike exec(), and the box is window modal to its parent.
    box->open();
    return box;
}
