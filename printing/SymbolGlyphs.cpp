// The accessory, stringer, texture and fossil glyphs on paper: the shapes of catalogs/SymbolGlyphs
// drawn with the printer's pen, in inches from the glyph's corner at (x0, y0).
#include <vector>

#include "catalogs/SymbolGlyphs.h"
#include "printing/Stencils.h"
#include "session/numbers/Rounding.h"

namespace zel::print {
namespace {

// Adapts the glyph shapes to the canvas: each call shifts its inch coordinates by the corner (x0,
// y0) and passes them on. Only a reference to the canvas is held, so the canvas must outlive the
// pen.
class PaperPen : public GlyphPen {
  public:
    PaperPen(PrintCanvas& cv, double x0, double y0) : cv_(cv), x0_(x0), y0_(y0) {}

    void line(double a1, double b1, double a2, double b2) override {
        cv_.line(x0_ + a1, y0_ + b1, x0_ + a2, y0_ + b2);
    }
    void polyline(std::initializer_list<GlyphPoint> pts) override {
        std::vector<Point> out;
        for (const GlyphPoint& q : pts)
            out.push_back({x0_ + q.x, y0_ + q.y});
        cv_.polyline(out);
    }
    void frame(double a1, double b1, double a2, double b2) override {
        cv_.box(x0_ + a1, y0_ + b1, x0_ + a2, y0_ + b2);
    }
    void fill(double a1, double b1, double a2, double b2, Rgb c) override {
        cv_.fillBox(x0_ + a1, y0_ + b1, x0_ + a2, y0_ + b2, rgb(c.r, c.g, c.b));
    }
    void circle(double a, double b, double r, double aspect) override {
        cv_.circle(x0_ + a, y0_ + b, r, aspect);
    }
    // A solid circle outlined with the thinnest pen.
    void disc(double a, double b, double r) override {
        // The caller's line width is saved and put back, and solid fill is switched off again, so
        // strokes and circles drawn later are not filled.
        const double width = cv_.lineWidth;
        cv_.lineWidth = 1;
        cv_.fillSolid = true;
        cv_.fillColor = kBlack;
        cv_.circle(x0_ + a, y0_ + b, r);
        cv_.fillSolid = false;
        cv_.lineWidth = width;
    }
    void arc(double a, double b, double r, double start, double end) override {
        cv_.arc(x0_ + a, y0_ + b, r, start, end);
    }
    void dot(double a, double b) override { cv_.point(x0_ + a, y0_ + b); }
    // Text starts at the glyph's left edge x0 and is moved down by dy, always in black.
    void letter(const char* text, double dy) override {
        cv_.color = kBlack;
        cv_.writeAt(x0_, y0_ + dy, text, 2);
    }
    void setColor(Rgb c) override { cv_.color = rgb(c.r, c.g, c.b); }

  private:
    PrintCanvas& cv_;
    double x0_, y0_;
};

} // namespace

// Slot must be 1 to 6. For example, slot 1 with m = 5 and c = 0.2 gives 5 - 0.4 + 0.02 = 4.62, and
// slot 4 gives 5.02.
double symbolSlotY(int slot, double m, double c) {
    static const double offsets[] = {-2.0, -1.5, -1.0, 0.0, 0.5, 1.0};
    return m + offsets[slot - 1] * c + 0.02;
}

void drawSymbolGlyph(PrintCanvas& canvas, std::uint8_t code, double x0, double y0, int colorFlag) {
    // An empty slot returns before any pen state changes. Otherwise the pen is reset to width 2,
    // solid and black before each glyph, and a colorFlag of 1 asks for colour.
    if (code == 0)
        return;
    canvas.lineWidth = 2;
    canvas.lineStyle = LineStyle::Solid;
    canvas.color = kBlack;
    PaperPen pen(canvas, x0, y0);
    drawGlyph(pen, code, GlyphMedium::Paper, colorFlag == 1);
}

void Accesories(PrintCanvas& canvas, const std::array<std::uint8_t, 6>& codes, double X, double m, double c,
                int colorFlag) {
    // All six slots share the along position X. Only the across position differs.
    const double savedSize = canvas.font.size;
    for (int slot = 1; slot <= 6; ++slot)
        drawSymbolGlyph(canvas, codes[static_cast<std::size_t>(slot - 1)], X, symbolSlotY(slot, m, c),
                        colorFlag);
    // The size is rounded half to even, so a saved 8.5 becomes 8.
    canvas.font.size = roundHalfEven(savedSize);
}

} // namespace zel::print
