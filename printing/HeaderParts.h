// The sections of the printed header and the legend, as the header's passes draw them.
#pragma once

#include <string>

#include "printing/Header.h"
#include "session/numbers/NumberParsing.h"
#include "wellstore/TextHelpers.h"

namespace zel::print {

// Units of the header's values: "m" or "ft" for depths, "mm" or "inch" for hole and casing sizes.
struct HeaderUnits {
    bool meter = false;
    std::string u;
    std::string size;
};
HeaderUnits headerUnits(const WellHeader& h);

template <std::size_t N> std::string cleaned(const FixedText<N>& t) {
    return CleanText(t.rawView());
}
template <std::size_t N> std::string asStored(const FixedText<N>& t) {
    return std::string(t.rawView());
}
// A header field "greater than 0": the number it starts with.
template <std::size_t N> bool positive(const FixedText<N>& t) {
    return leadingNumber(t.rawView()) > 0;
}

// Sections after the depths, in order: coordinates, mud, dates and sampling, personnel, hole
// and casing, cores, wireline logs.
void printHeaderSections(HeaderSections& s, const PrintContext& ctx, const HeaderUnits& units);

// The legend: lithology and accessory samples, explanations with the curve legend, and the rock
// classification.
void printLegend(HeaderSections& s, PrintContext& ctx);

} // namespace zel::print
