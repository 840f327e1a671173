#pragma once

// SIGINT and SIGTERM while a tool runs: noted, not obeyed at once, so that the tool can end the
// step under way and take the bus offline before the program ends. One at a time; the handlers
// before it are back when it is gone.
class ToolSignals {
public:
    ToolSignals();
    ~ToolSignals();
    ToolSignals(const ToolSignals&) = delete;
    ToolSignals& operator=(const ToolSignals&) = delete;

    // The signal that came, 0 while none has.
    static int received();
};
