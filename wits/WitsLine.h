// One data line of a WITS level 0 frame: a four-digit code (two digits of record, two of item)
// followed directly by the value, as in "0108" + "2510.4".
#pragma once

#include <cstdint>
#include <string_view>

namespace zel {

struct WitsReading {
    std::uint16_t code = 0; // record * 100 + item, 101 to 9999
    bool isNumber = false;  // the value is one finite decimal number
    double value = 0;       // the number when isNumber
};

inline int witsRecord(std::uint16_t code) {
    return code / 100;
}
inline int witsItem(std::uint16_t code) {
    return code % 100;
}

enum class WitsLineKind {
    Reading, // a code and a value (a number or a text such as a well name)
    Garbled, // no four-digit code with a record and an item other than 00
};

// Parses a line without its line end. Blanks and tabs around the line and around the value are
// ignored. The value is a number when the whole text after the code reads as one decimal
// number (optional sign, digits, point, exponent), finite; "inf", "nan" and hexadecimal are not.
WitsLineKind parseWitsLine(std::string_view line, WitsReading& out);

// The four digits of a code, "0108" for 108.
void formatWitsCode(std::uint16_t code, char out[4]);

} // namespace zel
