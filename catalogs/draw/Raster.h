// Small drawing primitives on zel::Bitmap for the installation pictures: one-pixel lines, circle
// outlines and arcs, filled discs and a 5 x 7 pixel font. Everything clips at the bitmap's edges.
#pragma once

#include <string_view>

#include "catalogs/Bitmap.h"

namespace zel::draw {

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

void line(Bitmap& b, int x0, int y0, int x1, int y1, Rgb c);
// Outline of a circle or, with aspect != 1, of an ellipse (across radius = r x aspect).
void circle(Bitmap& b, double cx, double cy, double r, Rgb c, double aspect = 1.0);
// Arc counterclockwise from angle a0 to a1 (radians; 0 along +x, pi/2 towards the top).
void arc(Bitmap& b, double cx, double cy, double r, double a0, double a1, Rgb c);
// Every pixel whose centre lies within r of (cx, cy).
void disc(Bitmap& b, double cx, double cy, double r, Rgb c);
// Fills a closed polygon (even-odd rule on pixel centres).
void fillPolygon(Bitmap& b, const int* xy, int points, Rgb c);

// Proportional 5 x 7 font with descenders (one row below the base line): a glyph is at most 5
// pixels wide and 8 rows high, placed with its top row at y. Returns the x after the text.
int text(Bitmap& b, int x, int y, std::string_view s, Rgb c);
int textWidth(std::string_view s);

} // namespace zel::draw
