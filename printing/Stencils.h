// The symbols on paper: vector drawings of the lithology patterns and of the accessory,
// stringer, texture and fossil symbols, in inches. The log body draws them clipped to the band
// along the well path; the legend draws them unclipped as samples.
#pragma once

#include <array>
#include <cstdint>

#include "printing/PrintCanvas.h"

namespace zel::print {

// One cell of the lithology band: half 1 (across b - c to b - c/2 with b = r) in the first code,
// half 2 (b = r + c/2) in the second. s is the along position the stencil is laid out from: the
// pattern occupies about s + 0.1 to s + 0.9 inch. With colour the backgrounds are filled.
void Lithologies(PrintCanvas& canvas, std::uint8_t first, std::uint8_t second, int colorFlag, double c,
                 double r, double s);

// The six symbol slots of a depth step (SymbolsUpper 1 to 3, then SymbolsLower 1 to 3; 0 is
// empty) at the step's along position X around the path's mid position m. Afterwards the font
// size is set back to its earlier value, rounded to a whole number.
void Accesories(PrintCanvas& canvas, const std::array<std::uint8_t, 6>& codes, double X, double m, double c,
                int colorFlag);

// The glyph of one symbol byte with its box's corner at (x0, y0); nothing for bytes without one.
void drawSymbolGlyph(PrintCanvas& canvas, std::uint8_t code, double x0, double y0, int colorFlag);

// The across position of a symbol slot (1 to 6) for the path's mid position m and step length c.
double symbolSlotY(int slot, double m, double c);

} // namespace zel::print
