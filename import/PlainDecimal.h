// The quick reading of the values most data lines hold: plain decimals such as "1000.25" or
// "-999.2500", with no exponent, no '+' and at most nineteen digits.
#pragma once

#include <cstdint>

namespace zel {

// Reads an optional '-', then digits with at most one '.' among them (at least one digit), from
// p up to the first other character, and returns the position of that character with the value
// in `out`: the double nearest to the decimal, exactly what std::from_chars gives for the same
// text. Returns nullptr, leaving `out` alone, for any text this path does not convert: one that
// starts otherwise, more than nineteen digits, or a decimal whose digits or fraction are too
// long to be converted exactly in one rounding; the caller then reads the field the general way.
//
// Why it is exact: the digits as a whole number m (below 2^53) and the power 10^k of its k
// fraction digits (k <= 22) are both exact doubles, so m / 10^k is one correctly rounded
// division, the double nearest to the decimal, as from_chars rounds it.
inline const char* plainDecimal(const char* p, const char* end, double& out) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::uint64_t kExact = std::uint64_t{1} << 53;
    const bool negative = p < end && *p == '-';
    const char* q = negative ? p + 1 : p;
    std::uint64_t m = 0;
    int digits = 0;
    int fraction = -1; // digits after the point; -1 without a point
    for (; q < end; ++q) {
        const unsigned d = static_cast<unsigned>(*q - '0');
        if (d < 10) {
            if (++digits > 19)
                return nullptr;
            m = m * 10 + d;
            fraction += fraction >= 0;
        } else if (*q == '.' && fraction < 0) {
            fraction = 0;
        } else {
            break;
        }
    }
    if (digits == 0 || m > kExact || fraction > 22)
        return nullptr;
    double v = static_cast<double>(m);
    if (fraction > 0)
        v /= kPowers[fraction];
    out = negative ? -v : v;
    return q;
}

} // namespace zel
