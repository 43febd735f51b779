#include "wellstore/WellRules.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace zel {
namespace {

// From 2^53 up every double is a whole number: nothing is left to round.
constexpr double kWholeFrom = 9007199254740992.0;

// Cents of a magnitude, rounded half up, from its shortest decimal text: the number as it was
// read whenever it was read from at most 15 significant digits.
double centsFromText(double magnitude) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed);
    std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    std::size_t point = text.find('.');
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    std::int64_t cents = 0;
    for (char c : text.substr(0, point))
        cents = cents * 10 + (c - '0');
    auto digit = [&](std::size_t k) { return k < fraction.size() ? fraction[k] - '0' : 0; };
    cents = cents * 100 + digit(0) * 10 + digit(1);
    if (digit(2) >= 5)
        ++cents; // the rest of the decimal is at least half a cent
    return static_cast<double>(cents);
}

} // namespace

double roundHundredths(double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < kWholeFrom))
        return value; // infinities, NaN and whole numbers
    // The scaled double lies within scaled x 2^-52 of the decimal value times 100, so away from
    // the halfway point its fraction decides; near it (109.005 x 100 gives 10900.499999999998)
    // the decimal text does, as it does for magnitudes whose scaled fraction cannot be trusted.
    const double scaled = magnitude * 100.0;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    const double tolerance = 1e-7 + scaled * 1e-13;
    double cents;
    if (std::fabs(fraction - 0.5) > tolerance)
        cents = fraction > 0.5 ? whole + 1 : whole;
    else
        cents = centsFromText(magnitude);
    if (cents == 0)
        return 0.0;
    return std::copysign(cents / 100.0, value);
}

double decimalValue(float sample) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, sample);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

double snapToFiveSteps(double depth, double step) {
    // Steps are stored as floats (0.2f is not 0.2): work with the step rounded to thousandths.
    double five = 5.0 * std::round(step * 1000.0) / 1000.0;
    if (five <= 0)
        return depth;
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
