#include <windows.h>

#include "app/help_width.h"

std::optional<std::size_t> terminalColumns() {
    CONSOLE_SCREEN_BUFFER_INFO console{};
    if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &console)) return std::nullopt;
    const int columns = console.srWindow.Right - console.srWindow.Left + 1;
    // A line that fills the console's last column moves the cursor on by itself, and its line
    // feed would then leave an empty line: one column is kept free.
    if (columns < 2) return std::nullopt;
    return static_cast<std::size_t>(columns - 1);
}
