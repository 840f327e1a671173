/*
 * Leaves `text` untouched on a mismatch, so callers can try several prefixes in turn.
 */
#include "sim/text_parsing.h"

namespace sim {

bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace sim
