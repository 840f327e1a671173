/*
 * Ties the window's menu actions to their work. connectMenus makes the connections, and saveLog
 * and openInputWatch then run each time their action is triggered.
 */
#include <QAction>
#include <QComboBox>
#include <QMessageBox>

#include "window/input_watch.h"
#include "window/log_texts.h"
#include "window/save_dialog.h"
#include "window/save_file.h"
#include "window/zaq415xdp926.h"

void ZAQ415XDP926::connectMenus() {
    connect(mnuSaveLog, &QAction::triggered, this, &ZAQ415XDP926::saveLog);
    connect(mnuQuit, &QAction::triggered, this, &QWidget::close);
    connect(mnuInputWatch, &QAction::triggered, this, &ZAQ415XDP926::openInputWatch);
    connect(mnuAbout, &QAction::triggered, this, [this] { openAboutBox(this, about_); });
    connect(mnuAboutQt, &QAction::triggered, this, [this] { QMessageBox::aboutQt(this); });
}

void ZAQ415XDP926::saveLog() {
    const QString path = askSavePath(
        this, {tr("Save Log"), tr("Text (*.txt *.log);;All files (*)"), "zaq415xdp926", "log"});
    // An empty path writes nothing. The bytes come from wholeLog_, not from the pane.
    if (!path.isEmpty()) saveWholeFile(this, path, wholeLog_.utf8(), runFiles_);
}

void ZAQ415XDP926::openInputWatch() {
    // The watch is made on first use and kept, so logged is connected once; connecting at each
    // opening would run pressEnded several times per signal.
    if (inputWatch_ == nullptr) {
        inputWatch_ = new InputWatch(bus_, *connection_, busTurn_, runFiles_, this);
        connect(inputWatch_, &InputWatch::logged, this, &ZAQ415XDP926::pressEnded);
    }
    // Every opening passes the addresses the combo boxes show now.
    inputWatch_->present({logtext::kXdpAddressLabel, Combo4->currentText()},
                         {logtext::kZaqAddressLabel, Combo3->currentText()});
}
