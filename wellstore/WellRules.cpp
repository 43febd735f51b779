/*
 * Holds the depth snap and the ASCII-only case folding that the well code shares. Bytes outside
 * 'a'..'z' are never changed, so non-ASCII letters must match exactly.
 */
#include "wellstore/WellRules.h"

#include <cmath>
#include <string_view>

namespace zel {

double snapToFiveSteps(double depth, double step) {
    // Steps are stored as floats (0.2f is not 0.2): work with the step rounded to thousandths.
    double five = 5.0 * std::round(step * 1000.0) / 1000.0;
    // A step that rounds to zero or below leaves the depth as typed.
    if (five <= 0)
        return depth;
    // With step 0.2f, five is 1.0, so 1234.6 becomes trunc(1235.1) = 1235.
    return std::trunc(depth / five + 0.5) * five;
}

std::string upperAscii(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return u;
}

bool equalNoCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

} // namespace zel
