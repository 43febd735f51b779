#include "session/numbers/CentsText.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "session/numbers/NumberForms.h"

namespace zel {
namespace {

// The whole cents roundToCents gives for the sample, when the sample is far enough from a half
// cent: roundToCents rounds the sample's shortest decimal, which lies within half a unit in the
// last place of the sample, so wherever the half cent is more than one unit away the sample
// itself rounds the same way. Near a half cent, and for large values, the answer is left to
// roundToCents.
bool centsOf(float sample, std::int64_t& cents) {
    const float magnitude = std::fabs(sample);
    if (!(magnitude < 100000.0f))
        return false; // large values, infinities and NaN
    const double scaled = static_cast<double>(magnitude) * 100.0;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    const double unit =
        static_cast<double>(std::nextafter(magnitude, std::numeric_limits<float>::infinity()) - magnitude) *
        100.0;
    if (!(std::fabs(fraction - 0.5) > unit))
        return false;
    cents = static_cast<std::int64_t>(fraction > 0.5 ? whole + 1 : whole);
    if (sample < 0)
        cents = -cents;
    return true;
}

// Appends "<sign><whole>" then the fraction: `keepZeros` writes both decimals always (".00"),
// otherwise trailing zeros and a bare point are dropped. A whole part of 0 is not written.
void appendCents(std::string& out, std::int64_t cents, bool keepZeros) {
    char text[32];
    char* end = text + sizeof text;
    char* p = end;
    const std::uint64_t magnitude =
        cents < 0 ? static_cast<std::uint64_t>(-cents) : static_cast<std::uint64_t>(cents);
    const unsigned fraction = static_cast<unsigned>(magnitude % 100);
    if (keepZeros || fraction) {
        if (keepZeros || fraction % 10) {
            *--p = static_cast<char>('0' + fraction % 10);
        }
        *--p = static_cast<char>('0' + fraction / 10);
        *--p = '.';
    }
    for (std::uint64_t whole = magnitude / 100; whole; whole /= 10)
        *--p = static_cast<char>('0' + whole % 10);
    out.append(p, static_cast<std::size_t>(end - p));
}

} // namespace

void appendCentsPrintForm(std::string& out, float sample) {
    std::int64_t cents = 0;
    if (!centsOf(sample, cents)) {
        out += printForm(roundToCents(sample));
        return;
    }
    // The print form of a value of at most seven significant digits is its decimal text.
    if (cents == 0) {
        out += " 0 ";
        return;
    }
    out += cents < 0 ? '-' : ' ';
    appendCents(out, cents, false);
    out += ' ';
}

void appendCentsPicture(std::string& out, double value) {
    // A double that is exactly the nearest to a whole number of cents below 10^13 reads back as
    // that decimal, so its picture is the cents written out.
    if (std::fabs(value) < 1e11) {
        const auto cents = static_cast<std::int64_t>(std::llround(value * 100.0));
        if (static_cast<double>(cents) / 100.0 == value) {
            if (cents < 0)
                out += '-';
            appendCents(out, cents, true);
            return;
        }
    }
    out += formatPicture(value, "#####.00");
}

} // namespace zel
