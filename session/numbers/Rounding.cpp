#include "session/numbers/Rounding.h"

#include <cfenv>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "session/numbers/NumberForms.h"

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

long roundHalfAway(double value) {
    return std::lround(value);
}

double roundUpTwoDecimals(double v) {
    return std::floor(v * 100.0 + 0.5) / 100.0;
}

} // namespace zel

namespace zel::print {

double roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is to the nearest with ties to even
    // unless someone changed it; say so explicitly.
    const int mode = std::fegetround();
    if (mode != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (mode != FE_TONEAREST)
        std::fesetround(mode);
    return r;
}

int roundToInt(double value) {
    const double r = roundHalfEven(value);
    if (!(r > INT_MIN))
        return INT_MIN;
    if (!(r < INT_MAX))
        return INT_MAX;
    return static_cast<int>(r);
}

std::string numberText(double value) {
    return textForm(static_cast<float>(value));
}

std::string numberTextTrimmed(double value) {
    std::string s = numberText(value);
    if (!s.empty() && s[0] == ' ')
        s.erase(0, 1);
    return s;
}

} // namespace zel::print
