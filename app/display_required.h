#pragma once

// From its making until applicationStands(), the QApplication being built is watched for a display
// it cannot reach. With no display named at all (neither DISPLAY nor WAYLAND_DISPLAY, and no
// platform asked for by QT_QPA_PLATFORM), or one that refuses the connection, the program says so
// in one line in the user's language, with how to run it on a virtual screen, and ends with status
// 1, in place of Qt's own abort. Qt's other messages meanwhile are held and passed on once the
// application stands. On Windows, where there is always a desktop, it does nothing.
class DisplayRequired {
public:
    // `program` names the program in the line.
    explicit DisplayRequired(const char* program);
    // The QApplication is built: Qt's messages go their own way again, the held ones first.
    void applicationStands();
    DisplayRequired(const DisplayRequired&) = delete;
    DisplayRequired& operator=(const DisplayRequired&) = delete;
};
