// The quick reading of the values most data lines hold: plain decimals such as "1000.25" or
// "-999.2500", with no exponent, no '+' and at most nineteen digits.
#pragma once

#include <cstdint>
#include <cstring>

namespace zel {

// The digits of a plain decimal: the decimal is (negative ? -1 : 1) * m / 10^fraction.
struct PlainDigits {
    std::uint64_t m = 0;
    int fraction = 0; // digits after the point (0 without a point)
    bool negative = false;
};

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
inline const char* plainDecimal(const char* p, const char* end, double& out, PlainDigits& digits) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::uint64_t kExact = std::uint64_t{1} << 53;
    const bool negative = p < end && *p == '-';
    const char* q = negative ? p + 1 : p;
    const char* const first = q;
    std::uint64_t m = 0;
    unsigned d;
    while (q < end && (d = static_cast<unsigned>(*q - '0')) < 10) {
        m = m * 10 + d;
        ++q;
    }
    const char* point = q;
    if (q < end && *q == '.') {
        ++q;
        while (q < end && (d = static_cast<unsigned>(*q - '0')) < 10) {
            m = m * 10 + d;
            ++q;
        }
    }
    const long length = q - first; // digits, and the point when there is one
    const int fraction = point < q ? static_cast<int>(q - point - 1) : 0;
    const long count = length - (point < q ? 1 : 0);
    if (count == 0 || count > 19 || m > kExact || fraction > 22)
        return nullptr;
    double v = static_cast<double>(m);
    if (fraction > 0)
        v /= kPowers[fraction];
    out = negative ? -v : v;
    digits = {m, fraction, negative};
    return q;
}

// c / 100 narrowed to single precision, exactly as static_cast<float>(c / 100.0) gives it, most
// often without a division. Below 2^24 both c and 100 are exact floats, so rounding the quotient
// to double and then to float gives the float nearest to c / 100 (double rounding is harmless
// for a quotient when the wider format has at least 2 x 24 + 2 bits). c x 0.01 lies within two
// units in the last place of the quotient, so it rounds to the same float unless a point halfway
// between two floats lies that close to it, which its low 29 bits show; then the division decides.
inline float centsAsSample(std::uint64_t cents) {
    if (cents < (std::uint64_t{1} << 24)) {
        const double r = static_cast<double>(cents) * 0.01;
        std::uint64_t bits;
        std::memcpy(&bits, &r, sizeof bits);
        const std::uint64_t low = bits & ((std::uint64_t{1} << 29) - 1);
        constexpr std::uint64_t kHalfway = std::uint64_t{1} << 28;
        if (low + 4 < kHalfway || low > kHalfway + 4)
            return static_cast<float>(r);
    }
    return static_cast<float>(static_cast<double>(cents) / 100.0);
}

// The curve sample (curveSample) of a plain decimal read by plainDecimal as `value`, worked out
// from its digits: rounded half away from zero to hundredths in whole numbers. False, leaving
// `out` alone, where this does not give exactly what curveSample(value) gives, which then
// decides: an exact half cent, more than five fraction digits, or a magnitude of 10^7 or more.
//
// Why it is the same: curveSample rounds the double, whose hundredfold lies within 3e-7 of the
// decimal's; with at most five fraction digits a fraction of a cent that is not a half lies at
// least 1e-3 from it, beyond the tolerance within which curveSample goes back to the decimal
// text, so both round to the same whole cents c, and both give the double nearest to c / 100
// (0 for no cents, never -0), narrowed to single precision.
inline bool plainCurveSample(const PlainDigits& d, double value, float& out) {
    constexpr std::uint64_t kMaxCents = 1'000'000'000;
    std::uint64_t cents;
    switch (d.fraction) {
    case 0:
    case 1:
    case 2:
        cents = d.m * (d.fraction == 0 ? 100 : d.fraction == 1 ? 10 : 1);
        if (cents >= kMaxCents)
            return false;
        out = cents == 0 ? 0.0f : static_cast<float>(value); // value is already c / 100
        return true;
    case 3:
        if (d.m % 10 == 5)
            return false;
        cents = d.m / 10 + (d.m % 10 > 5);
        break;
    case 4:
        if (d.m % 100 == 50)
            return false;
        cents = d.m / 100 + (d.m % 100 > 50);
        break;
    case 5:
        if (d.m % 1000 == 500)
            return false;
        cents = d.m / 1000 + (d.m % 1000 > 500);
        break;
    default:
        return false;
    }
    if (cents >= kMaxCents)
        return false;
    const float r = centsAsSample(cents);
    out = cents == 0 ? 0.0f : d.negative ? -r : r;
    return true;
}

} // namespace zel
