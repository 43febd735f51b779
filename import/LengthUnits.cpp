/*
 * Maps the unit texts of imported files and the well header's unit onto metres, feet or no unit,
 * names those units, and converts lengths between them; a value passes through unchanged when
 * either unit is unknown.
 */
#include "import/LengthUnits.h"

#include "import/LasSections.h"
#include "wellstore/WellRules.h"

namespace zel {

LengthUnit lengthUnitOf(std::string_view unit) {
    // Blanks are trimmed and the text upper-cased before comparing, so " ft " matches "FT".
    const std::string u = upperAscii(trimLasBlanks(unit));
    for (const char* m :
         {"M", "METER", "METERS", "METRE", "METRES", "\xD0\xBC", "\xD0\xBC\xD0\xB5\xD1\x82\xD0\xB5\xD1\x80"})
        if (u == m)
            return LengthUnit::Metres;
    for (const char* f : {"F", "FT", "FEET", "FOOT"})
        if (u == f)
            return LengthUnit::Feet;
    return LengthUnit::Unknown;
}

LengthUnit wellLengthUnit(const WellHeader& header) {
    // The comparison is exact, so any other text, including an empty one or "Feet", counts as
    // metres.
    return header.Units.str() == "feet" ? LengthUnit::Feet : LengthUnit::Metres;
}

const char* lengthUnitName(LengthUnit unit) {
    switch (unit) {
    case LengthUnit::Metres:
        return "metres";
    case LengthUnit::Feet:
        return "feet";
    case LengthUnit::Unknown:
        break;
    }
    return "no unit";
}

double convertLength(double value, LengthUnit from, LengthUnit to) {
    // Exact by definition: 10 ft gives 3.048 m, and dividing 3.048 m gives back 10 ft up to
    // rounding.
    constexpr double kMetresPerFoot = 0.3048;
    if (from == LengthUnit::Feet && to == LengthUnit::Metres)
        return value * kMetresPerFoot;
    if (from == LengthUnit::Metres && to == LengthUnit::Feet)
        return value / kMetresPerFoot;
    return value;
}

} // namespace zel
