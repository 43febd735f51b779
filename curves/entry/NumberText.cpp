/*
 * Parses field text into numbers and formats numbers as field text. Parsing gives 0 for anything
 * it cannot read; rounding is to hundredths, half away from zero. The functions keep no state, and
 * the only call between them is fixedTwoDecimals rounding first.
 */
#include "curves/entry/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace zel {

// The sign is taken by hand because from_chars rejects a leading '+'. Text after the number is
// ignored, so " -12.5m" gives -12.5.
double valueOfText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Only a digit or a point may start the number: from_chars would also take "inf" and "nan".
    if (i >= text.size() || !(std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'))
        return 0.0;
    double v = 0.0;
    auto r = std::from_chars(text.data() + i, text.data() + text.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range)
        return 0.0;
    if (r.ec != std::errc())
        return 0.0;
    return negative ? -v : v;
}

// Adds half with the sign of x, then truncates: 0.125 gives 13 / 100 = 0.13, and -0.125 gives
// -0.13.
double roundToHundredths(double x) {
    double sign = x < 0 ? -1.0 : 1.0;
    return std::trunc(x * 100.0 + 0.5 * sign) / 100.0;
}

std::string sampleText(float value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

// Trailing zeros and a bare point are dropped: 1009.10 shows as "1009.1", 1000.00 as "1000", and a
// negative value that rounds to zero as "0".
std::string depthText(double depth) {
    char buf[64];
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

// The zero before the point is left out: 0.5 gives ".50", -0.5 gives "-.50", and -0.004 gives
// ".00".
std::string fixedTwoDecimals(double value) {
    double r = roundToHundredths(value);
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, 2).ptr;
    std::string s(buf, end);
    bool negative = !s.empty() && s[0] == '-';
    std::size_t digits = negative ? 1 : 0;
    if (s.compare(digits, 2, "0.") == 0)
        s.erase(digits, 1);
    if (s == "-.00")
        s = ".00";
    return s;
}

// Rounds the widened float to six decimals, so 0.2f, which widens to 0.20000000298…, gives 0.2.
double stepValue(float step) {
    return std::round(static_cast<double>(step) * 1e6) / 1e6;
}

} // namespace zel
