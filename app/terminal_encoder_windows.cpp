/*
 * Gives no encoder, so the watched streams pass bytes on unconverted.
 */
#include "app/terminal_encoder.h"

std::unique_ptr<TerminalEncoder> TerminalEncoder::forUserLocale() {
    return nullptr;
}
