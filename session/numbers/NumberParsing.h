// Numbers in imported text: strict parsing of one field, the prefix rule of column files and
// the rounding and sample-position rules that every import shares.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zel {

// The number a text starts with, after leading blanks and an optional sign; 0 when it starts with
// anything else or the number is out of range. Typed values and fields of imported files are
// read this way ("12.5 m" is 12.5, "1.5E+02" is 150, "abc" is 0).
double leadingNumber(std::string_view text);

// The whole field is one decimal number (sign, digits, point, exponent); no blanks, no "inf"/"nan".
bool parseNumber(std::string_view field, double& out);

// The numeric values of a column-file line: every run of characters from "+-.0123456789" is one
// value and any other character separates values, so "12-05-2004" is one value. A run holding a
// digit that is followed by an exponent ("E", optional sign, digits) keeps the exponent, so
// "1.5E+02" is one value and not two.
void numericRuns(std::string_view line, std::vector<std::string_view>& out);

// An imported value as a curve sample: rounded half away from zero to two decimals from the
// number as read (roundHundredths), then narrowed to single precision; a value beyond the range
// of a single becomes -999.25 (no sample).
float curveSample(double v);

// The sample index (0-based, 10 per depth step) nearest to a depth: floor((d - top) * 10 / step + 0.5).
// The 1-based byte position in the curve file is 4 * index + 1.
std::int64_t sampleIndexFor(double depth, double top, double step);

} // namespace zel
