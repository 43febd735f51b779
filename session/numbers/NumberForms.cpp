/*
 * Writes numbers by first taking their decimal digits from std::to_chars as a digit string and an
 * exponent. decimalDigits then lays them out as plain fixed text or in an E exponent form. The
 * pictures round that decimal digit string itself, not the binary value. shortestDigits, toFixed
 * and pictureOf form that path: digits, then integer and fraction parts, then rounding and the
 * picture's rules for the point.
 */
#include "session/numbers/NumberForms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "session/numbers/Rounding.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

// Significant digits (trailing zeros removed) and the decimal exponent of the first digit.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// Fixed-point text of the digits: integer digits (may be empty) and fraction digits.
void toFixed(const Digits& d, std::string& intPart, std::string& fracPart) {
    intPart.clear();
    fracPart.clear();
    // A zero value has no digits before or after the point; pictureOf pads the empty fraction to
    // zeros.
    if (d.digits == "0")
        return;
    // For example digits "125" with exponent 1 give "12" and "5", and digits "5" with exponent -3
    // give an empty integer part and "005".
    if (d.exponent >= 0) {
        for (int i = 0; i <= d.exponent; ++i)
            intPart += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
        if (static_cast<int>(d.digits.size()) > d.exponent + 1)
            fracPart = d.digits.substr(d.exponent + 1);
    } else {
        fracPart.assign(static_cast<std::size_t>(-d.exponent - 1), '0');
        fracPart += d.digits;
    }
}

// The shortest decimal digits that read back as the same value (of its own precision).
template <class T> Digits shortestDigits(T magnitude) {
    char buf[64];
    // Without a precision, to_chars gives the shortest round-trip digits; one byte is kept back
    // for the terminator written next.
    auto r = std::to_chars(buf, buf + sizeof buf - 1, magnitude, std::chars_format::scientific);
    *r.ptr = '\0';
    Digits d;
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits += *p;
    if (p < r.ptr)
        d.exponent = std::atoi(p + 1);
    // Trailing zeros go so that 100 becomes digits "1" with exponent 2.
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

std::string pictureOf(const Digits& digits, bool zero, bool negative, std::string_view picture) {
    std::string intPart, fracPart;
    if (!zero)
        toFixed(digits, intPart, fracPart);
    // Padding to three fraction digits gives a rounding digit in every case and at least two cents
    // digits.
    fracPart.resize(std::max<std::size_t>(fracPart.size(), 3), '0');
    std::string cents = intPart + fracPart.substr(0, 2);
    // Only the third decimal is looked at. 12.375f has digits "12375", so cents "1237" round to
    // "1238", giving "12.38". For 9.995, cents "999" carry all the way to "1000", giving "10.00".
    if (fracPart[2] >= '5') { // half away from zero: the magnitude is rounded up
        int i = static_cast<int>(cents.size()) - 1;
        for (; i >= 0; --i) {
            if (cents[i] == '9') {
                cents[i] = '0';
            } else {
                ++cents[i];
                break;
            }
        }
        if (i < 0)
            cents.insert(cents.begin(), '1');
    }
    std::string whole = cents.substr(0, cents.size() - 2);
    std::string fraction = cents.substr(cents.size() - 2);
    std::size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? std::string() : whole.substr(nz);
    auto point = picture.find('.');
    // A picture such as "####0.00" has a 0 before the point, so 0.5 gives "0.50" rather than
    // ".50".
    bool zeroBeforePoint = point != std::string_view::npos && point > 0 && picture[point - 1] == '0';
    if (whole.empty() && zeroBeforePoint)
        whole = "0";
    // A value that rounds to all zeros loses its minus, so -0.004 gives ".00".
    bool allZero = whole.find_first_not_of('0') == std::string::npos && fraction == "00";
    return std::string(negative && !allZero ? "-" : "") + whole + "." + fraction;
}

} // namespace

std::string decimalDigits(double magnitude, int sigDigits) {
    // Built in one buffer: this runs for every value of every exported row, and the digits and
    // parts as separate strings cost more than the conversion itself.
    magnitude = std::fabs(magnitude);
    if (magnitude == 0)
        return "0";
    char sci[64];
    // A precision of sigDigits - 1 in scientific form rounds the value to exactly sigDigits
    // significant digits.
    auto r =
        std::to_chars(sci, sci + sizeof sci - 1, magnitude, std::chars_format::scientific, sigDigits - 1);
    *r.ptr = '\0';
    char digits[64];
    int count = 0;
    const char* p = sci;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits[count++] = *p;
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    while (count > 1 && digits[count - 1] == '0')
        --count;

    char out[160];
    int n = 0;
    // For example 12345678 at 7 digits has exponent 7 and gives "1.234568E+07", and 0.00005 gives
    // "5E-05".
    if (exponent >= 7 || exponent < -4) {
        out[n++] = digits[0];
        if (count > 1) {
            out[n++] = '.';
            for (int i = 1; i < count; ++i)
                out[n++] = digits[i];
        }
        n += std::snprintf(out + n, sizeof out - static_cast<std::size_t>(n), "E%c%02d",
                           exponent < 0 ? '-' : '+', std::abs(exponent));
        return std::string(out, static_cast<std::size_t>(n));
    }
    if (count == 1 && digits[0] == '0')
        return {};
    if (exponent >= 0) {
        for (int i = 0; i <= exponent; ++i)
            out[n++] = i < count ? digits[i] : '0';
        if (count > exponent + 1) {
            out[n++] = '.';
            for (int i = exponent + 1; i < count; ++i)
                out[n++] = digits[i];
        }
    } else {
        out[n++] = '.';
        for (int i = 0; i < -exponent - 1; ++i)
            out[n++] = '0';
        for (int i = 0; i < count; ++i)
            out[n++] = digits[i];
    }
    return std::string(out, static_cast<std::size_t>(n));
}

std::string textForm(float value) {
    return (value < 0 ? "-" : " ") + decimalDigits(static_cast<double>(value), 7);
}
std::string textForm(long long value) {
    return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value);
}
std::string printForm(float value) {
    return textForm(value) + " ";
}
std::string printForm(long long value) {
    return textForm(value) + " ";
}

std::string formatPicture(double value, std::string_view picture) {
    // The double version takes the double's own shortest digits and the float version the float's,
    // so the same number stored at the two precisions can round differently.
    return pictureOf(shortestDigits(std::fabs(value)), value == 0, value < 0, picture);
}
std::string formatPicture(float value, std::string_view picture) {
    return pictureOf(shortestDigits(std::fabs(value)), value == 0, value < 0, picture);
}

float roundToCents(float value) {
    // Rounded from the decimal the sample stands for, so 1.005f (1.00499999523) gives 1.01.
    return static_cast<float>(roundHundredths(decimalValue(value)));
}

} // namespace zel
