// The shapes of the accessory, stringer, texture and fossil symbols, described once for both of
// their pictures: the printed stencils and the installation's screen bitmaps. A glyph is drawn in
// inches onto a pen: it fills a box of 0.05 inch with its corner at (0, 0) and grows towards +x
// and +y; stringers are bars of 0.15 x 0.05 inch. Where the screen picture is not the printed
// one, the description says so for that code.
#pragma once

#include <initializer_list>

#include "catalogs/Bitmap.h"

namespace zel {

enum class GlyphMedium { Paper, Screen };

struct GlyphPoint {
    double x = 0, y = 0;
};

// What a glyph is drawn with; coordinates are inches from the glyph's corner.
class GlyphPen {
  public:
    virtual ~GlyphPen() = default;
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void polyline(std::initializer_list<GlyphPoint> points) = 0;
    // The outline of a box, and a box filled with a colour.
    virtual void frame(double x1, double y1, double x2, double y2) = 0;
    virtual void fill(double x1, double y1, double x2, double y2, Rgb color) = 0;
    // aspect: the radius along y as a part of the radius r along x.
    virtual void circle(double cx, double cy, double r, double aspect) = 0;
    virtual void disc(double cx, double cy, double r) = 0;
    // Counterclockwise from start to end (radians). On paper negative angles also draw the radii
    // to the arc's ends.
    virtual void arc(double cx, double cy, double r, double start, double end) = 0;
    virtual void dot(double x, double y) = 0;
    // A letter or two. On paper the text starts at the glyph's corner moved by dy along y; the
    // screen's font centres it in the box.
    virtual void letter(const char* text, double dy) = 0;
    // The colour of what follows, other than fills and letters (black at the start).
    virtual void setColor(Rgb color) = 0;
};

// Codes whose screen picture is drawn pixel by pixel (catalogs/draw/SymbolDrawings.cpp): their
// printed shapes do not read at 10 x 10 pixels. drawGlyph draws nothing for them on screen.
bool hasPixelPicture(int code);

// The glyph of a symbol byte (encodeSymbol: 1 to 50 accessories, 51 to 59 stringers, 61 to 64
// textures, 101 to 127 fossils); nothing for bytes without one. Stringers are filled with their
// colour when `colored`.
void drawGlyph(GlyphPen& pen, int code, GlyphMedium medium, bool colored);

} // namespace zel
