#include "text/quote_bytes.h"

#include <cstdio>

namespace text {

std::string quoteBytes(std::string_view bytes) {
    std::string quoted = "\"";
    for (const char c : bytes) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                if (c >= 0x20 && c <= 0x7E) {
                    quoted += c;
                } else {
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
                    quoted += hex;
                }
        }
    }
    return quoted + "\"";
}

}  // namespace text
