#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

// What the version box says about the program: its name and version, and the driver it runs on,
// asked each time the box opens (a library is loaded at the first press, not at the start).
struct ProgramAbout {
    QString nameAndVersion;
    std::function<QString()> driver;
};

// The version box over `parent`, open and not modal to other windows, gone once closed: the
// program and its version, the licence, Qt's version and the driver. Ctrl+C copies its text.
QMessageBox* openAboutBox(QWidget* parent, const ProgramAbout& about);
