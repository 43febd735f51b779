/*
 * Turns stored floats and depths into the texts the entry tools show, through std::to_chars so the
 * output does not depend on the user's locale.
 */
#include "session/numbers/DepthText.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "session/numbers/NumberForms.h"

namespace zel {

std::string sampleText(float value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

std::string depthText(double depth) {
    char buf[64];
    // Trims the two-decimal text, so 1000.50 becomes "1000.5", 1000.00 becomes "1000", and -0.001
    // becomes "-0.00", then "-0" and finally "0".
    auto r = std::to_chars(buf, buf + sizeof buf, depth, std::chars_format::fixed, 2);
    std::string s(buf, r.ptr);
    auto point = s.find('.');
    if (point != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    if (s == "-0")
        s = "0";
    return s;
}

std::string fixedTwoDecimals(double value) {
    return formatPicture(value, "#####.00");
}

double stepValue(float step) {
    // For example 0.2f, which is 0.2000000030, scaled to 200000.003 rounds to 200000 and gives
    // exactly 0.2.
    return std::round(static_cast<double>(step) * 1e6) / 1e6;
}

} // namespace zel
