/*
 * Draws the vector symbol of each accessory, stringer, texture and fossil code onto a GlyphPen,
 * either for paper or for the screen. drawGlyph takes the symbol byte value itself and hands it to
 * one drawing routine per family: accessories 1 to 50, stringers 51 to 59, textures 61 to 64,
 * fossils from 101. A byte without a case in its range draws nothing. Accessory and fossil glyphs
 * are laid out in a 0.05 by 0.05 box of pen units, and stringer bars are 0.15 wide and 0.05 high.
 * On screen, the codes listed by hasPixelPicture are skipped, and a few glyphs move or shrink to
 * stay inside the box.
 */
#include "catalogs/SymbolGlyphs.h"

namespace zel {
namespace {

// The other three angles follow from kPi: 2 x 3.1415 = 6.283, 3.1415 / 2 = 1.57075 and 1.5 x
// 3.1415 = 4.71225.
constexpr double kPi = 3.1415; // the angles as the glyphs were laid out
constexpr double kTwoPi = 6.283;
constexpr double kHalfPi = 1.57075;
constexpr double kThreeHalfPi = 4.71225;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// Three overlapping rings of radius 0.015 whose centres form a triangle, two at y 0.0125 and one
// at y 0.0325. Accessory 21 and fossil 110 both draw this.
void nodules(GlyphPen& p) {
    p.circle(0.0125, 0.0125, 0.015, 1.0);
    p.circle(0.0325, 0.0125, 0.015, 1.0);
    p.circle(0.025, 0.0325, 0.015, 1.0);
}

// A plus sign through the middle of the box, running edge to edge in both directions.
void cross(GlyphPen& p) {
    p.line(0.025, 0, 0.025, 0.05);
    p.line(0, 0.025, 0.05, 0.025);
}

// Accessory bytes equal their codes, 1 to 34. paper selects the printed variant where it differs
// from the screen one. Bytes without a case, 35 to 50, fall to default and draw nothing.
void accessory(GlyphPen& p, int code, bool paper) {
    switch (code) {
    case 1:
        p.line(0.0125, 0.05, 0.0375, 0);
        p.line(0.0325, 0.05, 0.0575, 0);
        break;
    case 2:
        p.line(0.0125, 0.05, 0.0375, 0);
        break;
    case 3: {
        const double y = paper ? 0 : 0.006; // on screen kept off the very edge to stay visible
        p.line(0, y, 0.05, y);
        break;
    }
    case 4:
        p.letter("B", -0.03);
        break;
    case 5:
        // Draws twenty-one parallel strokes 0.002 apart, each rising 0.04 over 0.025 to the right.
        // The first starts at x 0 and the last at x 0.04, giving a dense hatched band.
        for (int k = 0; k <= 20; ++k) {
            const double t = k * 0.002;
            p.line(t, 0, t + 0.025, 0.04);
        }
        break;
    case 6: // an angular rock fragment (a pixel picture on screen)
        p.polyline({{1.0 / 9, 0.07},
                    {1.0 / 12, 0.07},
                    {1.0 / 12, 0.066},
                    {1.0 / 18, 0.066},
                    {1.0 / 18, 0.06},
                    {13.0 / 180, 0.06},
                    {13.0 / 180, 0.05},
                    {1.0 / 9, 0.05},
                    {1.0 / 9, 0.07}});
        break;
    case 7:
        p.line(0, 0.05, 0.05, 0.05);
        p.line(0.025, 0.05, 0.025, 0);
        break;
    case 8:
        p.fill(0, 0, 0.05, 0.05, kBlack);
        break;
    case 9: // a hatched triangle (filled on screen, a pixel picture)
        // Each step draws two vertical strokes, one moving in from each side, reaching from y 0.05
        // up to 0.05 - 2t. For k = 6, t = 0.012, so the strokes at x 0.012 and 0.038 run from y
        // 0.026 to 0.05. The strokes lengthen toward the middle.
        for (int k = 0; k <= 12; ++k) {
            const double t = k * 0.002;
            p.line(t, 0.05 - 2 * t, t, 0.05);
            p.line(0.05 - t, 0.05 - 2 * t, 0.05 - t, 0.05);
        }
        break;
    case 10:
        p.polyline({{0, 0.05}, {0.05, 0.05}, {0.025, 0}, {0, 0.05}});
        break;
    case 11:
        p.polyline({{0, 0.05}, {0.05, 0.05}, {0.025, 0}, {0, 0.05}});
        p.frame(0, 0, 0.05, 0.05);
        break;
    case 12:
        p.line(0, 0.05, 0.05, 0.05);
        p.line(0.0125, 0.05, 0.0375, 0);
        break;
    case 13:
        cross(p);
        break;
    case 14:
        p.disc(0.025, 0.025, 0.025);
        break;
    case 15:
        p.line(0, 0.05, 0.05, 0.05);
        p.line(0.0125, 0, 0.0325, 0.05);
        break;
    case 16:
        p.polyline({{0, 0.025}, {0.0125, 0}, {0.025, 0.025}, {0.0375, 0.05}, {0.05, 0.025}});
        break;
    case 17:
        p.line(0, 0, 0.025, 0.05);
        p.line(0.025, 0, 0.05, 0.05);
        break;
    case 18:
        p.fill(0, 0, 0.025, 0.025, kBlack);
        p.line(0.025, 0, 0.025, 0.05);
        break;
    case 19:
        p.letter("K", -0.03);
        break;
    case 20:
        p.line(0.0125, 0.025, 0.0375, 0.025);
        p.line(0.0125, 0, 0.0375, 0.05);
        p.line(0.0125, 0.05, 0.0375, 0);
        break;
    case 21: // rings as pixel pictures on screen
        nodules(p);
        break;
    case 22: { // two hatched diamonds side by side (a pixel picture on screen)
        // u is one eighth of 0.025, so each diamond is 0.025 wide. Step k places mirrored strokes
        // at k and 9 - k eighths, and the same again shifted right by 0.025. Each stroke is 2k·u
        // tall about y 0.025; for k = 4 the strokes sit at x 0.0125 and 0.015625 and run from y
        // 0.0125 to 0.0375.
        const double u = 0.003125;
        for (int k = 1; k <= 4; ++k)
            for (double a : {k * u, (9 - k) * u, 0.025 + k * u, 0.025 + (9 - k) * u})
                p.line(a, 0.025 - k * u, a, 0.025 + k * u);
        break;
    }
    case 23:
        p.letter("P", -0.03);
        break;
    case 24:
        p.frame(0, 0, 0.05, 0.05);
        cross(p);
        break;
    case 25:
        p.circle(0.025, 0.025, 0.015, 1.0);
        break;
    case 26:
        p.fill(0, 0.03, 0.02, 0.05, kBlack);
        p.fill(0.03, 0, 0.05, 0.02, kBlack);
        break;
    case 27:
        p.line(0, 0.025, 0.15, 0.025);
        break;
    case 28:
        p.polyline({{0, 0.0375}, {0.025, 0}, {0.05, 0.0375}});
        break;
    case 29: // fine dots (a pixel picture on screen)
        // A 6 by 9 grid of dots 1/360 apart, drawn twice: once at the origin and once shifted
        // right by 0.05.
        for (int i = 0; i <= 5; ++i)
            for (int j = 0; j <= 8; ++j) {
                p.dot(i / 360.0, j / 360.0);
                p.dot(0.05 + i / 360.0, j / 360.0);
            }
        break;
    case 30:
        p.polyline({{0.0125, 0}, {0.025, 0.05}, {0.0375, 0}});
        break;
    case 31: // three pebbles at the corners (two, as a pixel picture, on screen)
        p.circle(0, 0, 0.016, 1.0);
        p.circle(0.05, 0, 0.016, 1.0);
        p.circle(0.025, 0.05, 0.016, 1.0);
        break;
    case 32:
        p.fill(0, 0.0125, 0.1, 0.0375, kBlack);
        break;
    case 33:
        p.polyline({{0, 0.05}, {0.05, 0.05}, {0, 0}});
        break;
    case 34:
        p.letter("m", 0);
        break;
    default:
        break;
    }
}

// The three stringer bar outlines: A has the top and bottom edges, B only the edge at y 0, and C
// is a closed frame.
enum class Frame { A, B, C };

// When colored is set, the 0.15 by 0.05 bar is filled before the outline so the fill does not
// cover the edges. Frame B is always filled white, whatever colour is passed.
void stringerFrame(GlyphPen& p, Frame f, Rgb color, bool colored) {
    if (colored)
        p.fill(0, 0, 0.15, 0.05, f == Frame::B ? kWhite : color);
    switch (f) {
    case Frame::A:
        p.line(0, 0, 0.15, 0);
        p.line(0, 0.05, 0.15, 0.05);
        break;
    case Frame::B:
        p.line(0, 0, 0.15, 0);
        break;
    case Frame::C:
        p.frame(0, 0, 0.15, 0.05);
        break;
    }
}

// A slanted stroke spanning the full bar height, centred on x a and 0.016 across. Kind 1 leans one
// way and any other kind the other way, so 59 (kind 2) mirrors the ticks of 51, 52 and 56.
void tick(GlyphPen& p, int kind, double a) {
    if (kind == 1)
        p.line(a + 0.008, 0, a - 0.008, 0.05);
    else
        p.line(a - 0.008, 0, a + 0.008, 0.05);
}

// Stringer bytes 51 to 59 stand for stringer codes 1 to 9. Each case picks an outline and a fill
// colour, then draws its marks. colored only decides the fill, and paper only matters for 53.
void stringer(GlyphPen& p, int code, bool paper, bool colored) {
    switch (code) {
    case 51:
        stringerFrame(p, Frame::A, {128, 64, 0}, colored);
        for (double a : {0.0375, 0.075, 0.1125})
            tick(p, 1, a);
        break;
    case 52:
        stringerFrame(p, Frame::A, {255, 0, 255}, colored);
        tick(p, 1, 0.048);
        tick(p, 1, 0.096);
        break;
    case 53:
        stringerFrame(p, Frame::A, {64, 0, 64}, colored);
        // On screen the strokes are light on the dark bar, and its edges are drawn again over them.
        if (!paper)
            p.setColor(kWhite);
        // Four diagonals, each 0.0375 wide, together spanning the bar from x 0 to 0.15.
        for (int k = 0; k <= 3; ++k)
            p.line(0.0375 * k, 0, 0.0375 * (k + 1), 0.05);
        // The light strokes end on y 0 and 0.05, on top of the edge lines, so the edges are drawn
        // again. Setting black first also leaves the pen black after this glyph.
        if (!paper) {
            p.setColor(kBlack);
            p.line(0, 0, 0.15, 0);
            p.line(0, 0.05, 0.15, 0.05);
        }
        break;
    case 54:
        stringerFrame(p, Frame::A, {0, 0, 255}, colored);
        p.line(0.048, 0, 0.048, 0.05);
        p.line(0.096, 0, 0.096, 0.05);
        break;
    case 55:
        stringerFrame(p, Frame::B, kWhite, colored);
        p.line(0.048, 0, 0.048, 0.05);
        p.line(0.096, 0, 0.096, 0.05);
        break;
    case 56:
        stringerFrame(p, Frame::B, kWhite, colored);
        tick(p, 1, 0.048);
        tick(p, 1, 0.096);
        break;
    case 57:
        stringerFrame(p, Frame::C, {255, 128, 0}, colored);
        // Four dots in two rows, at y 0.016 and 0.033. Case 58 uses the same rows with the dots at
        // other x positions.
        for (GlyphPoint q : {GlyphPoint{0.03, 0.016}, {0.06, 0.016}, {0.09, 0.033}, {0.12, 0.033}})
            p.dot(q.x, q.y);
        break;
    case 58:
        stringerFrame(p, Frame::C, {255, 255, 0}, colored);
        for (GlyphPoint q : {GlyphPoint{0.038, 0.016}, {0.088, 0.016}, {0.062, 0.033}, {0.112, 0.033}})
            p.dot(q.x, q.y);
        break;
    case 59:
        stringerFrame(p, Frame::A, {128, 64, 0}, colored);
        tick(p, 2, 0.048);
        tick(p, 2, 0.096);
        break;
    default:
        break;
    }
}

// Texture bytes 61 to 64 pick a letter by byte - 61: 61 gives "e", 62 "C", 63 "L" and 64 "cx".
// Bytes 60 and 65 to 100 draw nothing. On screen 64 never reaches here, because drawGlyph skips it
// first.
void texture(GlyphPen& p, int code) {
    // "cx" is squeezed into a pixel picture on screen.
    const char* letters[] = {"e", "C", "L", "cx"};
    if (code >= 61 && code <= 64)
        p.letter(letters[code - 61], -0.05);
}

// Fossil bytes 101 to 127 stand for fossil codes 1 to 27. Any other byte above 100 falls to
// default and draws nothing.
void fossil(GlyphPen& p, int code, bool paper) {
    switch (code) {
    case 101:
        p.line(0, 0.012, 0.05, 0.012);
        p.line(0, 0.038, 0.05, 0.038);
        p.fill(0.0125, 0.012, 0.0375, 0.038, kBlack);
        break;
    case 102:
        p.polyline({{0, 0.0125}, {0.05, 0.0125}, {0.025, 0.0375}, {0.0125, 0.025}, {0.0125, 0.0125}});
        break;
    case 103:
        p.arc(0.025, 0.05, 0.025, 0, kPi);
        break;
    case 104:
        p.arc(0.025, 0.025, 0.025, kPi, kTwoPi);
        p.arc(0, 0, 0.025, kThreeHalfPi, kTwoPi);
        p.arc(0.05, 0, 0.025, kPi, kThreeHalfPi);
        break;
    case 105:
        p.line(0.025, 0.05, 0.025, 0.025);
        p.arc(0.0375, 0.025, 0.0125, 0, kPi);
        p.arc(0.0125, 0.025, 0.0125, 0, kPi);
        break;
    case 106:
        p.polyline({{0.043, 0.05},
                    {0.043, 0.018},
                    {0.0125, 0},
                    {0, 0},
                    {0, 0.025},
                    {0.018, 0.018},
                    {0.043, 0.025},
                    {0.043, 0.05}});
        break;
    case 107:
        p.circle(0.025, 0.025, 0.025, 1.0);
        p.fill(0.02, 0.02, 0.03, 0.03, kBlack);
        break;
    case 108:
        p.polyline({{0.025, 0.0125},
                    {0.0125, 0},
                    {0, 0.0125},
                    {0.025, 0.05},
                    {0.05, 0.0125},
                    {0.0375, 0},
                    {0.025, 0.0125}});
        break;
    case 109:
        p.polyline({{0.05, 0}, {0.0125, 0.05}, {0, 0.025}, {0.0125, 0}, {0.05, 0.05}});
        break;
    case 110: // the nodules of accessory 21, as there
        nodules(p);
        break;
    case 111:
        p.letter("F", -0.03);
        break;
    case 112:
        p.polyline({{0.025, 0}, {0, 0.0375}, {0.025, 0.05}, {0.05, 0.0375}, {0.025, 0}});
        p.line(0.025, 0.05, 0.0375, 0.025);
        break;
    case 113:
        p.polyline({{0.0125, 0.0125}, {0.025, 0.025}, {0.025, 0.05}});
        p.line(0.025, 0.025, 0.0375, 0.0125);
        break;
    case 114:
        p.circle(0.025, 0.025, 0.0125, 1.0);
        p.line(0.025, 0.0125, 0.025, 0);
        p.line(0.025, 0.05, 0.025, 0.0375);
        break;
    case 115:
        p.arc(0.025, 0.05, 0.05, kTwoPi, kPi);
        p.fill(0.02, 0.025, 0.03, 0.05, kBlack);
        p.line(0.025, 0.05, 0.025, 0);
        break;
    case 116:
        p.circle(0.025, 0.025, paper ? 0.03 : 0.025, 0.5); // on screen inside the box
        break;
    case 117: {
        const double y = paper ? 0 : 0.003; // on screen off the very edge
        p.line(0, y, 0.05, y);
        p.arc(0.025, y, 0.02, kPi, kTwoPi);
        break;
    }
    case 118:
        p.circle(0.025, 0.025, 0.0125, 1.0);
        p.line(0, 0.05, 0.0187, 0.0375);
        p.line(0.0375, 0.0125, 0.05, 0);
        break;
    case 119:
        p.circle(0.025, 0.025, 0.0125, 1.0);
        p.line(0, 0.025, 0.0125, 0.025);
        p.line(0.0375, 0.025, 0.05, 0.025);
        break;
    case 120:
        p.polyline({{0, 0.05}, {0.0125, 0.0125}, {0.025, 0}, {0.0375, 0.0125}, {0.05, 0.025}, {0, 0.05}});
        p.polyline({{0.05, 0}, {0.0375, 0.0125}, {0, 0.05}});
        break;
    case 121:
        p.polyline({{0, 0.025},
                    {0.025, 0.05},
                    {0.05, 0.025},
                    {0, 0.025},
                    {0, 0.0125},
                    {0.025, 0},
                    {0.05, 0.0125},
                    {0.05, 0.025}});
        break;
    case 122:
        p.arc(0.025, 0.05, 0.05, kTwoPi, kPi);
        p.arc(0.025, 0.05, 0.0125, kTwoPi, kPi);
        p.line(0.025, 0.05, 0.05, 0.0125);
        break;
    case 123:
        p.line(0, 0.0125, 0.05, 0.0125);
        p.line(0, 0.0375, 0.05, 0.0375);
        for (double a : {0.0125, 0.025, 0.0375})
            p.line(a, 0.0375, a, 0.0125);
        break;
    case 124: // a quarter cut out of a disc: the slice outline
        if (paper) {
            p.arc(0.025, 0.025, 0.04, -kHalfPi, -kTwoPi);
        } else { // shrunk to fit the box, the radii drawn as lines
            // On screen the radius is cut from 0.04 to 0.025 about the box centre. The quarter arc
            // and the two radii, ending at (0.025, 0) and (0.05, 0.025), then stay within 0 to
            // 0.05.
            const double r = 0.025, cx = 0.025, cy = 0.025;
            p.arc(cx, cy, r, kHalfPi, kTwoPi);
            p.line(cx, cy, cx, cy - r);
            p.line(cx, cy, cx + r, cy);
        }
        break;
    case 125:
        p.arc(0.025, 0.0375, 0.0375, 0, kPi);
        p.arc(0.025, 0.0375, 0.0125, 0, kPi);
        p.fill(0.02, 0.0375, 0.03, 0.0425, kBlack);
        break;
    case 126:
        p.line(0, 0.05, 0.05, 0.05);
        for (double a : {0.008, 0.016, 0.033, 0.04})
            p.line(a, 0.05, a, 0.025);
        p.arc(0.025, 0.025, 0.009, 0, kPi);
        p.arc(0.025, 0.025, 0.017, 0, kPi);
        break;
    case 127:
        p.letter("S", -0.03);
        break;
    default:
        break;
    }
}

} // namespace

// Lists the codes whose screen form is a pixel picture rather than pen strokes: accessories 6, 9,
// 21, 22, 29 and 31, texture byte 64 and fossil byte 110. drawGlyph draws nothing for these on
// screen, but still draws them as vectors on paper.
bool hasPixelPicture(int code) {
    switch (code) {
    case 6:
    case 9:
    case 21:
    case 22:
    case 29:
    case 31:
    case 64:
    case 110:
        return true;
    default:
        return false;
    }
}

// code is the symbol byte, so the tests below follow the symbol byte ranges: up to 50 accessory,
// 51 to 59 stringer, 60 to 100 texture, above 100 fossil. For example, byte 110 on paper reaches
// fossil and draws the nodules, while on screen it returns at the first test.
void drawGlyph(GlyphPen& pen, int code, GlyphMedium medium, bool colored) {
    const bool paper = medium == GlyphMedium::Paper;
    // Zero and negative bytes are empty symbols and draw nothing. On screen, the pixel-picture
    // codes draw nothing here either.
    if (code <= 0 || (!paper && hasPixelPicture(code)))
        return;
    if (code <= 50)
        accessory(pen, code, paper);
    else if (code <= 59)
        stringer(pen, code, paper, colored);
    else if (code <= 100)
        texture(pen, code);
    else
        fossil(pen, code, paper);
}

} // namespace zel
