// Metres and feet: the length unit of a well and of the depths of an imported file, and the
// conversion between them (1 ft = 0.3048 m exactly).
#pragma once

#include <string>
#include <string_view>

#include "wellstore/WellHeader.h"

namespace zel {

enum class LengthUnit { Unknown, Metres, Feet };

// A unit as LAS files write it: M, METER(S), METRE(S) and the Cyrillic "м" and "метер" are
// metres; F, FT, FEET, FOOT feet (any case of the ASCII letters); anything else, blank included,
// is no length unit.
LengthUnit lengthUnitOf(std::string_view unit);

// The well's own unit: feet when its header says "feet", else metres.
LengthUnit wellLengthUnit(const WellHeader& header);

// "metres", "feet"; "no unit" for Unknown.
const char* lengthUnitName(LengthUnit unit);

// A length in one unit as the other; unchanged when either is Unknown or they agree.
double convertLength(double value, LengthUnit from, LengthUnit to);

} // namespace zel
