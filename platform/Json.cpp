/*
 * Turns strings and numbers into JSON text: quote escapes a byte string into a quoted literal, and
 * number prints a double or null.
 */
#include "platform/Json.h"

#include <cmath>
#include <cstdio>

namespace zel::json {

std::string quote(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char b[8];
                std::snprintf(b, sizeof b, "\\u%04x", static_cast<unsigned char>(c));
                out += b;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string number(double v) {
    // JSON has no NaN or infinity, so those become null.
    if (!std::isfinite(v))
        return "null";
    char b[40];
    // Ten significant digits: 0.1 gives "0.1" and 123456789012 gives "1.23456789e+11".
    std::snprintf(b, sizeof b, "%.10g", v);
    return b;
}

} // namespace zel::json
