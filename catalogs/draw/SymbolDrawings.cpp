/*
 * Turns catalog codes into the small screen pictures shown in the menus. drawCatalogPicture sizes
 * the output from bitmapSize, takes the symbol from drawSymbol and adds the hint text from hintOf;
 * drawSymbol hands lithology to the pattern code, sends accessory, texture and fossil codes
 * through encodeSymbol to glyphPicture or stringerPicture, and gives the remaining families their
 * own hand-drawn switches. glyphPicture uses pixelPicture for codes hasPixelPicture accepts and
 * otherwise lets drawGlyph trace the shared inch-based shapes through a BitmapPen, which rounds
 * inches to pixels.
 */
#include "catalogs/draw/SymbolDrawings.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "catalogs/SymbolGlyphs.h"
#include "catalogs/draw/LithologyPatterns.h"
#include "catalogs/draw/Raster.h"

namespace zel {

namespace {

using draw::kBlack;
using draw::kWhite;

// The screen's pen for the shapes of catalogs/SymbolGlyphs: inches to pixels, rounded. The 10 x 10
// symbols take 180 pixels per inch (the 0.05-inch glyph box ends at pixel 9); the 25 x 5 stringer
// bars take their 0.15 x 0.05 inch as 160 by 80.
class BitmapPen : public GlyphPen {
  public:
    // Keeps a reference to the bitmap, which must outlive the pen; the two scales are pixels per
    // inch across and down.
    BitmapPen(Bitmap& b, double perInchX, double perInchY) : b_(b), kx_(perInchX), ky_(perInchY) {}

    void line(double x0, double y0, double x1, double y1) override {
        draw::line(b_, px(x0), py(y0), px(x1), py(y1), colour_);
    }
    // Joins consecutive points through line; a list of fewer than two points draws nothing.
    void polyline(std::initializer_list<GlyphPoint> pts) override {
        const GlyphPoint* prev = nullptr;
        for (const GlyphPoint& p : pts) {
            if (prev)
                line(prev->x, prev->y, p.x, p.y);
            prev = &p;
        }
    }
    void frame(double x0, double y0, double x1, double y1) override {
        line(x0, y0, x1, y0);
        line(x1, y0, x1, y1);
        line(x1, y1, x0, y1);
        line(x0, y1, x0, y0);
    }
    // Fills whole rows from py(y0) to py(y1) inclusive in the colour passed in, not the pen colour
    // set by setColor.
    void fill(double x0, double y0, double x1, double y1, Rgb c) override {
        for (int y = py(y0); y <= py(y1); ++y)
            b_.hline(px(x0), px(x1), y, c);
    }
    // Centre and radius stay fractional and reach the raster routines unrounded; the radius is
    // scaled by the horizontal factor alone.
    void circle(double cx, double cy, double r, double aspect) override {
        draw::circle(b_, cx * kx_, cy * ky_, r * kx_, colour_, aspect);
    }
    void disc(double cx, double cy, double r) override {
        draw::disc(b_, cx * kx_, cy * ky_, r * kx_, colour_);
    }
    void arc(double cx, double cy, double r, double a0, double a1) override {
        draw::arc(b_, cx * kx_, cy * ky_, r * kx_, a0, a1, colour_);
    }
    void dot(double x, double y) override { b_.set(px(x), py(y), colour_); }
    // Ignores the size argument and centres the text across the whole bitmap with its top row at
    // 1: in a 10-wide picture "e" is 5 wide, so it starts at (10 - 5) / 2 = 2.
    void letter(const char* s, double) override {
        const int w = draw::textWidth(s);
        draw::text(b_, (b_.width() - w) / 2, 1, s, colour_);
    }
    void setColor(Rgb c) override { colour_ = c; }

  private:
    // lround rounds halves away from zero: 0.025 inch at 180 per inch is 4.5, which becomes pixel
    // 5.
    int px(double inch) const { return static_cast<int>(std::lround(inch * kx_)); }
    int py(double inch) const { return static_cast<int>(std::lround(inch * ky_)); }

    Bitmap& b_;
    double kx_, ky_;
    // Black until setColor changes it; every drawing override except fill uses it.
    Rgb colour_ = kBlack;
};

// A grain 4 pixels across with an open centre, at (x, y).
void ring(Bitmap& b, int x, int y, Rgb c) {
    // Corners stay blank so the grain reads as round: rows y and y + 3 cover x + 1 to x + 2,
    // columns x and x + 3 cover y + 1 to y + 2.
    b.hline(x + 1, x + 2, y, c);
    b.hline(x + 1, x + 2, y + 3, c);
    b.vline(x, y + 1, y + 2, c);
    b.vline(x + 3, y + 1, y + 2, c);
}

// Rings at (0,0), (6,0) and (3,5) span x 0 to 9 and y 0 to 8 without overlapping.
void threeRings(Bitmap& b, Rgb c) {
    ring(b, 0, 0, c);
    ring(b, 6, 0, c);
    ring(b, 3, 5, c);
}

// The symbols that the screen draws pixel by pixel (hasPixelPicture), by symbol byte.
void pixelPicture(Bitmap& b, int code) {
    // Codes not listed leave the bitmap untouched.
    switch (code) {
    case 6: { // an angular rock fragment
        // Eight corners of a closed outline; the index modulo 16 joins the last corner back to the
        // first.
        const int pts[] = {1, 8, 1, 4, 3, 4, 3, 1, 6, 1, 6, 3, 8, 3, 8, 8};
        for (int i = 0; i < 8; ++i)
            draw::line(b, pts[2 * i], pts[2 * i + 1], pts[(2 * i + 2) % 16], pts[(2 * i + 3) % 16], kBlack);
        break;
    }
    case 9: {
        const int pts[] = {0, 9, 9, 9, 5, 0};
        // Filled triangle whose bottom row 9 comes only from fillPolygon's outline pass.
        draw::fillPolygon(b, pts, 3, kBlack);
        break;
    }
    case 21:  // nodules
    case 110: // the fossil drawn as the nodules
        threeRings(b, kBlack);
        break;
    case 22: // two hatched diamonds side by side
        // Vertical strokes at offset d from the centre column span rows 4 - (2 - d) to 4 + (2 -
        // d), so the diamond centred on 2 covers columns 0 to 4 and the one on 7 columns 5 to 9.
        for (int cx : {2, 7})
            for (int d = 0; d <= 2; ++d) {
                const int half = 2 - d; // strokes shorten towards the diamond's tips
                b.vline(cx - d, 4 - half, 4 + half, kBlack);
                b.vline(cx + d, 4 - half, 4 + half, kBlack);
            }
        break;
    case 29: // fine dots
        // Dots every three pixels on rows 1, 4 and 7; the start column (y / 3) % 2 is 0, 1, 0, so
        // the middle row is staggered.
        for (int y = 1; y < 10; y += 3)
            for (int x = (y / 3) % 2; x < 10; x += 3)
                b.set(x, y, kBlack);
        break;
    case 31:
        draw::circle(b, 2.5, 6.5, 2.4, kBlack);
        draw::circle(b, 6.8, 2.6, 2.4, kBlack);
        break;
    case 64: // "cx" squeezed into ten pixels
        draw::line(b, 1, 3, 3, 3, kBlack);
        draw::line(b, 0, 4, 0, 6, kBlack);
        draw::line(b, 1, 7, 3, 7, kBlack);
        draw::line(b, 5, 3, 9, 7, kBlack);
        draw::line(b, 5, 7, 9, 3, kBlack);
        break;
    default:
        break;
    }
}

// The 10 x 10 picture of an accessory, texture or fossil symbol byte.
void glyphPicture(Bitmap& b, int code) {
    // Codes with a hand-placed picture bypass drawGlyph; all others are traced through the pen at
    // 180 pixels per inch on both axes.
    if (hasPixelPicture(code)) {
        pixelPicture(b, code);
        return;
    }
    BitmapPen pen(b, 180, 180);
    drawGlyph(pen, code, GlyphMedium::Screen, true);
}

// A stringer: a bar 25 x 5 in its colour.
Bitmap stringerPicture(int code) {
    Bitmap b(25, 5);
    BitmapPen pen(b, 160, 80);
    drawGlyph(pen, code, GlyphMedium::Screen, true);
    return b;
}

void oilStain(Bitmap& b, int code) {
    switch (code) {
    case 1: // dead: a ring struck through
        draw::circle(b, 4.5, 4.5, 4, kBlack);
        draw::line(b, 1, 8, 8, 1, kBlack);
        draw::line(b, 1, 1, 8, 8, kBlack);
        break;
    case 2:
        draw::text(b, 2, 1, "?", kBlack);
        break;
    case 3: // spotty: a ring with spots
        draw::circle(b, 4.5, 4.5, 4, kBlack);
        // These 1 x 1 rectangles plus the two set calls below make spots two pixels tall at (3, 3)
        // and (6, 4), with a single pixel at (4, 6).
        for (auto [x, y] : {std::pair{3, 3}, {6, 4}, {4, 6}})
            b.fillRect(x, y, 1, 1, kBlack);
        b.set(3, 4, kBlack);
        b.set(6, 5, kBlack);
        break;
    case 4:
        draw::disc(b, 4.5, 4.5, 4.3, kBlack);
        break; // live: solid
    default:
        break;
    }
}

void porosityType(Bitmap& b, int code) {
    switch (code) {
    case 1: // intercrystalline: two crystals with the pore between
        draw::line(b, 0, 4, 2, 1, kBlack);
        draw::line(b, 2, 1, 4, 4, kBlack);
        draw::line(b, 4, 4, 2, 7, kBlack);
        draw::line(b, 2, 7, 0, 4, kBlack);
        draw::line(b, 5, 4, 7, 1, kBlack);
        draw::line(b, 7, 1, 9, 4, kBlack);
        draw::line(b, 9, 4, 7, 7, kBlack);
        draw::line(b, 7, 7, 5, 4, kBlack);
        b.set(4, 8, kBlack);
        b.set(5, 8, kBlack);
        break;
    case 2: // interoolitic: ooids with the pore between them
        threeRings(b, kBlack);
        b.fillRect(4, 2, 2, 2, kBlack);
        break;
    case 3: { // vuggy: an irregular cavity
        const int pts[] = {1, 5, 2, 2, 5, 1, 8, 2, 8, 5, 6, 8, 3, 8};
        for (int i = 0; i < 7; ++i)
            draw::line(b, pts[2 * i], pts[2 * i + 1], pts[(2 * i + 2) % 14], pts[(2 * i + 3) % 14], kBlack);
        break;
    }
    case 4: // pinpoint: scattered single pores
        for (auto [x, y] : {std::pair{1, 1}, {5, 2}, {8, 1}, {2, 5}, {7, 5}, {4, 8}, {8, 8}, {1, 8}})
            b.set(x, y, kBlack);
        break;
    case 5: // moldic: the crescent left by a dissolved grain
        // Order matters: the white disc, shifted 1.2 pixels right, erases all but a crescent on
        // the left side of the black one.
        draw::disc(b, 4.5, 4.5, 4.4, kBlack);
        draw::disc(b, 5.7, 4.5, 3.4, kWhite);
        break;
    case 6: { // organic: a burrow
        // Steps a sine wave of amplitude 3.5 around row 4.5 over x 1 to 9, joining each point to
        // the last from (0, 5); at x 1 the row is lround(4.5 + 3.5 * sin(2pi / 9)) = lround(6.75)
        // = 7.
        int px = 0, py = 5;
        for (int x = 1; x < 10; ++x) {
            const int y = static_cast<int>(std::lround(4.5 + 3.5 * std::sin(2 * M_PI * x / 9.0)));
            draw::line(b, px, py, x, y, kBlack);
            px = x;
            py = y;
        }
        break;
    }
    case 7: // fracture: a jagged crack
        draw::line(b, 2, 0, 5, 3, kBlack);
        draw::line(b, 5, 3, 3, 5, kBlack);
        draw::line(b, 3, 5, 7, 9, kBlack);
        break;
    case 8:
        draw::text(b, 2, 1, "e", kBlack);
        break;
    case 9: // fenestral: flat lens-shaped voids
        for (auto [x, y] : {std::pair{0, 1}, {3, 6}}) {
            // Each lens spans x + 1 to x + 5 on rows y and y + 2, closed by single pixels at x and
            // x + 6 on row y + 1; the second lens reaches column 9.
            b.hline(x + 1, x + 5, y, kBlack);
            b.hline(x + 1, x + 5, y + 2, kBlack);
            b.set(x, y + 1, kBlack);
            b.set(x + 6, y + 1, kBlack);
        }
        break;
    default:
        break;
    }
}

void roundness(Bitmap& b, int code) {
    switch (code) {
    case 1: // angular: a sharp triangle
        draw::line(b, 0, 8, 9, 8, kBlack);
        draw::line(b, 0, 8, 4, 1, kBlack);
        draw::line(b, 4, 1, 9, 8, kBlack);
        break;
    case 2: { // sub angular: a polygon with blunted corners
        const int pts[] = {2, 1, 7, 1, 9, 4, 7, 8, 2, 8, 0, 4};
        for (int i = 0; i < 6; ++i)
            draw::line(b, pts[2 * i], pts[2 * i + 1], pts[(2 * i + 2) % 12], pts[(2 * i + 3) % 12], kBlack);
        break;
    }
    case 3: // rounded: a circle
        // Built from straight runs and short diagonals rather than draw::circle, so it reaches all
        // four edges of the box.
        b.hline(3, 6, 0, kBlack);
        b.hline(3, 6, 9, kBlack);
        b.vline(0, 3, 6, kBlack);
        b.vline(9, 3, 6, kBlack);
        draw::line(b, 1, 2, 2, 1, kBlack);
        draw::line(b, 7, 1, 8, 2, kBlack);
        draw::line(b, 1, 7, 2, 8, kBlack);
        draw::line(b, 7, 8, 8, 7, kBlack);
        break;
    case 4: // sub rounded: a square with rounded corners
        b.hline(2, 7, 0, kBlack);
        b.hline(2, 7, 9, kBlack);
        b.vline(0, 2, 7, kBlack);
        b.vline(9, 2, 7, kBlack);
        b.set(1, 1, kBlack);
        b.set(8, 1, kBlack);
        b.set(1, 8, kBlack);
        b.set(8, 8, kBlack);
        break;
    default:
        break;
    }
}

void sorting(Bitmap& b, int code) {
    switch (code) {
    case 1: // well sorted: grains of one size
        for (int y : {0, 5})
            for (int x : {0, 5})
                ring(b, x, y, kBlack);
        break;
    case 2: // moderate: two sizes
        ring(b, 0, 0, kBlack);
        ring(b, 5, 5, kBlack);
        b.fillRect(6, 1, 2, 2, kBlack);
        b.fillRect(1, 6, 2, 2, kBlack);
        break;
    case 3: // poor: a large grain among small ones
        draw::circle(b, 3.5, 4.5, 3.4, kBlack);
        b.set(8, 1, kBlack);
        b.set(8, 5, kBlack);
        draw::circle(b, 8, 8, 1, kBlack);
        break;
    default:
        break;
    }
}

// TopMark draws a red fault line and a black arrow with its head at the bottom (7, 6) for code 1
// and at the top (7, 2) for any other code; otherwise code 1 draws a bracket and any other code, 0
// or out-of-range included, a blue filled pennant.
void depthMark(Bitmap& b, CatalogFamily family, int code) {
    const Rgb red{210, 0, 0};
    if (family == CatalogFamily::TopMark) {
        // A fault plane with the sense of throw: normal (hanging wall down) or reverse.
        draw::line(b, 1, 0, 8, 9, red);
        if (code == 1) {
            draw::line(b, 7, 2, 7, 6, kBlack);
            draw::line(b, 6, 5, 7, 6, kBlack);
            draw::line(b, 8, 5, 7, 6, kBlack);
        } else {
            draw::line(b, 7, 2, 7, 6, kBlack);
            draw::line(b, 6, 3, 7, 2, kBlack);
            draw::line(b, 8, 3, 7, 2, kBlack);
        }
        return;
    }
    if (code == 1) { // prifted interval: a bracket over the interval
        b.vline(1, 0, 9, kBlack);
        b.hline(1, 8, 0, kBlack);
        b.hline(1, 8, 9, kBlack);
        b.hline(1, 5, 4, kBlack);
    } else { // marker: a pennant pointing at the depth
        const int pts[] = {1, 1, 8, 1, 4, 8};
        draw::fillPolygon(b, pts, 3, {0, 0, 200});
    }
}

// Looks the hint up by code in the family's table, where index 0 is always blank.
const char* hintOf(CatalogFamily family, int code) {
    static const char* const accessory[] = {
        "",       "Anhy",   "Argilt", "Argill", "Bent",   "Bitum",  "Brecc", "Calca",  "Carb",
        "Cht dk", "Cht lt", "Cht T",  "Dol",    "Felds",  "Ferr P", "Ferr",  "Glau",   "Gyps",
        "Hvy m",  "Kaolin", "Min",    "Nodul",  "Phos",   "Pyrite", "Salt",  "Sdy gr", "Sandy",
        "Sh lam", "Silic",  "Silty",  "Tuff",   "Pebble", "Coal",   "Sider", "Mica"};
    static const char* const fossil[] = {"",      "Amph",  "Belm",  "Biocl", "Brach", "Bryoz", "Coral",
                                         "Crin",  "Echin", "Fish",  "Foram", "Foss",  "Gast",  "Intcl",
                                         "Ool",   "Oot",   "Ostr",  "Pele",  "Pell",  "Piso",  "Plant",
                                         "Scaph", "Skel",  "Strom", "Ceph",  "N.d.",  "Lam",   "Spore"};
    // Only codes 11 to 14 have hints in this table; lower codes are blank.
    static const char* const stringerTexture[] = {"", "", "", "",       "",       "",      "",      "",
                                                  "", "", "", "Earthy", "Chalky", "Litho", "Crypto"};
    static const char* const oil[] = {"", "Dead", "Ques", "Spotty", "Live"};
    static const char* const porosity[] = {"",       "Inter", "I.ool", "Vuggy",  "Pinpt",
                                           "Moldic", "Organ", "Fract", "Earthy", "Fenes"};
    static const char* const round[] = {"", "Ang", "Sub ang", "Rnd", "Sub rnd"};
    static const char* const sort[] = {"", "Well", "Mod", "Poor"};
    static const char* const top[] = {"", "NFault", "RFault"};
    static const char* const bottom[] = {"", "Prifted", "Marker"};
    // Negative codes and codes past the table's end give an empty hint, so draw::text then draws
    // nothing.
    auto pick = [code](const auto& table) -> const char* {
        const int n = static_cast<int>(std::size(table));
        return code >= 0 && code < n ? table[code] : "";
    };
    switch (family) {
    case CatalogFamily::Accessory:
        return pick(accessory);
    case CatalogFamily::Fossil:
        return pick(fossil);
    case CatalogFamily::StringerTexture:
        return pick(stringerTexture);
    case CatalogFamily::OilStain:
        return pick(oil);
    case CatalogFamily::PorosityType:
        return pick(porosity);
    case CatalogFamily::Roundness:
        return pick(round);
    case CatalogFamily::Sorting:
        return pick(sort);
    case CatalogFamily::TopMark:
        return pick(top);
    case CatalogFamily::BottomMark:
        return pick(bottom);
    default:
        return "";
    }
}

} // namespace

// Lithology goes to its 75 x 10 pattern and stringer texture codes below 10 to the 25 x 5 bar;
// everything else is drawn into a fresh 10 x 10 bitmap. Accessory, texture and fossil codes pass
// through encodeSymbol first, while the other drawers take the code as is; a family with no case
// returns the bitmap untouched.
Bitmap drawSymbol(CatalogFamily family, int code) {
    if (family == CatalogFamily::Lithology)
        return drawLithologyPattern(code);
    if (family == CatalogFamily::StringerTexture && code < 10)
        return stringerPicture(encodeSymbol(family, code));
    Bitmap b(10, 10);
    switch (family) {
    case CatalogFamily::Accessory:
    case CatalogFamily::StringerTexture:
    case CatalogFamily::Fossil:
        glyphPicture(b, encodeSymbol(family, code));
        break;
    case CatalogFamily::OilStain:
        oilStain(b, code);
        break;
    case CatalogFamily::PorosityType:
        porosityType(b, code);
        break;
    case CatalogFamily::Roundness:
        roundness(b, code);
        break;
    case CatalogFamily::Sorting:
        sorting(b, code);
        break;
    case CatalogFamily::TopMark:
    case CatalogFamily::BottomMark:
        depthMark(b, family, code);
        break;
    default:
        break;
    }
    return b;
}

// Copies the symbol into the top-left of a bitmap of the family's wide size and, only when that is
// wider than the symbol, writes the hint two pixels to its right, leaving columns 10 and 11 blank
// after a 10-wide symbol.
Bitmap drawCatalogPicture(CatalogFamily family, int code) {
    if (family == CatalogFamily::Lithology)
        return drawLithologyPicture(code);
    const BitmapSize size = bitmapSize(family, code, true);
    Bitmap out(size.width, size.height);
    Bitmap symbol = drawSymbol(family, code);
    for (int y = 0; y < symbol.height(); ++y)
        for (int x = 0; x < symbol.width(); ++x)
            out.set(x, y, symbol.at(x, y));
    if (size.width > symbol.width())
        draw::text(out, symbol.width() + 2, 1, hintOf(family, code), kBlack);
    return out;
}

} // namespace zel
