/*
 * Picks an address line's label; when both lists select the same address, the first test wins.
 */
#include "window/tool_context.h"

#include "window/log_texts.h"
#include "window/tool_log_texts.h"

QString ToolContext::addressLabel(int16_t address) const {
    if (address == zaqAddress()) return logtext::kZaqAddressLabel;
    if (address == xdpAddress()) return logtext::kXdpAddressLabel;
    return logtext::kDeviceAddressLabel;
}
