/*
 * Keeps the last signal in a flag that the tool polls through received(). The flag and the earlier
 * handlers are shared by the whole process, so a second object alive would overwrite them.
 */
#include "app/tool_signals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t receivedSignal = 0;
void (*previousInterrupt)(int) = SIG_DFL;
void (*previousTerminate)(int) = SIG_DFL;

extern "C" void noteSignal(int signal) {
    receivedSignal = signal;
}

}  // namespace

ToolSignals::ToolSignals() {
    receivedSignal = 0;
    // A signal ignored when the program started (a background job's SIGINT) stays ignored.
    previousInterrupt = std::signal(SIGINT, noteSignal);
    // signal() tells the earlier handler only by replacing it, so an ignored signal is put back
    // afterwards.
    if (previousInterrupt == SIG_IGN) std::signal(SIGINT, SIG_IGN);
    previousTerminate = std::signal(SIGTERM, noteSignal);
    if (previousTerminate == SIG_IGN) std::signal(SIGTERM, SIG_IGN);
}

ToolSignals::~ToolSignals() {
    std::signal(SIGINT, previousInterrupt);
    std::signal(SIGTERM, previousTerminate);
}

int ToolSignals::received() {
    return receivedSignal;
}
