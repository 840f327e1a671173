#include <sys/ioctl.h>
#include <unistd.h>

#include "app/help_width.h"

std::optional<std::size_t> terminalColumns() {
    winsize size{};
    if (!isatty(STDOUT_FILENO) || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return std::nullopt;
    return size.ws_col;
}
