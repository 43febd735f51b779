// The number texts of an export row, appended straight to the row.
//
// The writers put hundreds of thousands of values into a file; each went through a rounding
// that reads the sample's decimal back from text and a print form built from digit strings.
// These functions give exactly the same bytes for the values rows hold (plain cents of less
// than 100,000) without any intermediate text, and fall back to the general forms for the rest.
#pragma once

#include <string>

namespace zel {

// Appends printForm(roundToCents(sample)).
void appendCentsPrintForm(std::string& out, float sample);

// Appends formatPicture(value, "#####.00").
void appendCentsPicture(std::string& out, double value);

} // namespace zel
