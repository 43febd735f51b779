#include "catalogs/draw/LithologyPatterns.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <string_view>

#include "catalogs/draw/Raster.h"

namespace zel {

namespace {

using draw::kBlack;
using draw::kWhite;
using draw::line;

constexpr int W = kLithologyPatternWidth;

// Calls f(n) for every period start that can touch the pattern, so that shapes cut at one edge
// reappear at the other and the pattern tiles without seams.
void every(int period, const std::function<void(int)>& f) {
    for (int n = -2 * period; n < W + period; n += period)
        f(n);
}

void hlineAll(Bitmap& b, int y, Rgb c) {
    b.hline(0, W - 1, y, c);
}

// Two courses of bricks 5 pixels high; joints every `period` pixels, the lower course shifted by
// half a period. `slant` leans the joints (dolomite rhombs): positive leans "/", negative "\".
void bricks(Bitmap& b, int period, int slant) {
    hlineAll(b, 0, kBlack);
    hlineAll(b, 5, kBlack);
    every(period, [&](int n) {
        const int lower = n + period / 2;
        if (slant == 0) {
            b.vline(n, 1, 4, kBlack);
            b.vline(lower, 6, 9, kBlack);
        } else if (slant > 0) {
            line(b, n - slant, 4, n + slant, 1, kBlack);
            line(b, lower - slant, 9, lower + slant, 6, kBlack);
        } else {
            line(b, n + slant, 1, n - slant, 4, kBlack);
            line(b, lower + slant, 6, lower - slant, 9, kBlack);
        }
    });
}

// Parallel hatching that continues across stacked tiles: each line runs `run` pixels along per
// 10 pixels across; rising ("/") or falling ("\").
void hatch(Bitmap& b, int period, int run, bool rising, Rgb c) {
    every(period, [&](int n) {
        for (int i = 0; i <= 4 * run; ++i) {
            const double x = n + i / 4.0;
            const double t = (x - n) / run; // 0..1 across the tile
            const double y = rising ? 9.5 - 10 * t : -0.5 + 10 * t;
            const int py = static_cast<int>(std::floor(y + 0.5));
            b.set(static_cast<int>(std::floor(x)), std::min(9, std::max(0, py)), c);
        }
    });
}

// Horizontal dashes in two staggered rows (shales and claystones).
void dashes(Bitmap& b, int period, int length, std::initializer_list<int> rows) {
    int shift = 0;
    for (int y : rows) {
        every(period, [&](int n) { b.hline(n + shift + 1, n + shift + length, y, kBlack); });
        shift += period / 2;
    }
}

void triangle(Bitmap& b, int x, int y, bool filled) {
    // Apex (x + 3, y), base from (x, y + 4) to (x + 6, y + 4).
    if (filled) {
        const int pts[] = {x, y + 4, x + 6, y + 4, x + 3, y};
        draw::fillPolygon(b, pts, 3, kBlack);
    } else {
        line(b, x, y + 4, x + 6, y + 4, kBlack);
        line(b, x, y + 4, x + 3, y, kBlack);
        line(b, x + 3, y, x + 6, y + 4, kBlack);
    }
}

void vee(Bitmap& b, int x, int y, bool stroke) {
    line(b, x, y, x + 2, y + 3, kBlack);
    line(b, x + 2, y + 3, x + 4, y, kBlack);
    if (stroke)
        b.vline(x + 2, y - 1, y + 3, kBlack);
}

// The drawings of the patterns, one for each lithology (or family that differs in one detail).

void breccia(Bitmap& b) { // angular fragments
    every(25, [&](int n) {
        const int a[] = {n + 1, 4, n + 4, 1, n + 8, 2, n + 6, 4};
        const int c[] = {n + 13, 8, n + 15, 5, n + 19, 6, n + 20, 9};
        for (int i = 0; i < 4; ++i)
            line(b, a[2 * i], a[2 * i + 1], a[(2 * i + 2) % 8], a[(2 * i + 3) % 8], kBlack);
        for (int i = 0; i < 4; ++i)
            line(b, c[2 * i], c[2 * i + 1], c[(2 * i + 2) % 8], c[(2 * i + 3) % 8], kBlack);
    });
}

void conglomerate(Bitmap& b) { // pebbles in three colours
    const Rgb colours[] = {{127, 127, 0}, {127, 0, 0}, {0, 127, 127}};
    every(15, [&](int n) {
        const int i = ((n / 15) % 3 + 3) % 3;
        draw::circle(b, n + 4, 2.5, 2.5, colours[i]);
        draw::circle(b, n + 11.5, 7, 2.5, colours[(i + 1) % 3]);
    });
}

void sandstone(Bitmap& b) { // staggered dots
    every(5, [&](int n) {
        b.set(n + 1, 2, kBlack);
        b.set(n + 3, 7, kBlack);
    });
}

void siltstone(Bitmap& b) { // dots and short dashes
    every(15, [&](int n) {
        b.hline(n + 1, n + 3, 2, kBlack);
        b.set(n + 7, 2, kBlack);
        b.set(n + 11, 2, kBlack);
        b.set(n + 3, 7, kBlack);
        b.hline(n + 8, n + 10, 7, kBlack);
        b.set(n + 14, 7, kBlack);
    });
}

// Shales: dashes of a length that tells them apart.
void shale(Bitmap& b) {
    dashes(b, 15, 8, {2, 7});
}
void shaleBlack(Bitmap& b) {
    dashes(b, 15, 12, {2, 7});
}
void shaleLight(Bitmap& b) {
    dashes(b, 15, 4, {2, 7});
}
void shaleDark(Bitmap& b) {
    dashes(b, 15, 10, {2, 7});
}

void claystone(Bitmap& b) { // three rows of short dashes
    every(15, [&](int n) {
        b.hline(n + 1, n + 3, 1, kBlack);
        b.hline(n + 8, n + 10, 1, kBlack);
        b.hline(n + 5, n + 7, 4, kBlack);
        b.hline(n + 12, n + 14, 4, kBlack);
        b.hline(n + 1, n + 3, 7, kBlack);
        b.hline(n + 8, n + 10, 7, kBlack);
    });
}

void bentonite(Bitmap& b) { // two waves tied across
    for (int x = 0; x < W; ++x) {
        const double o = 1.5 * std::sin(2 * M_PI * (x % 15) / 15.0);
        b.set(x, static_cast<int>(std::lround(2.5 + o)), kBlack);
        b.set(x, static_cast<int>(std::lround(7 + o)), kBlack);
        if (x % 15 == 0)
            b.vline(x, 3, 7, kBlack);
    }
}

void chert(Bitmap& b, bool dark) { // triangles, open or filled
    every(15, [&](int n) {
        triangle(b, n + 1, 0, dark);
        triangle(b, n + 8, 5, dark);
    });
}

// Marlstones: a dash with two ticks hanging from it, upright (calcareous) or leaning (dolomitic).
void marl(Bitmap& b, bool calcareous) {
    every(15, [&](int n) {
        for (int course = 0; course < 2; ++course) {
            const int x = n + course * 7, y = course * 5;
            b.hline(x + 1, x + 7, y, kBlack);
            if (calcareous) {
                b.vline(x + 3, y, y + 3, kBlack);
                b.vline(x + 6, y, y + 3, kBlack);
            } else {
                line(b, x + 3, y, x + 2, y + 3, kBlack);
                line(b, x + 6, y, x + 5, y + 3, kBlack);
            }
        }
    });
}

void limestoneGrain(Bitmap& b) { // bricks with grains
    bricks(b, 15, 0);
    every(15, [&](int n) {
        b.set(n + 4, 2, kBlack);
        b.set(n + 10, 3, kBlack);
        b.set(n + 3, 7, kBlack);
        b.set(n + 12, 8, kBlack);
    });
}

void salt(Bitmap& b) { // small cubes
    hlineAll(b, 0, kBlack);
    hlineAll(b, 5, kBlack);
    every(5, [&](int n) {
        b.vline(n, 1, 4, kBlack);
        b.vline(n + 2, 6, 9, kBlack);
    });
}

void coalInterbedded(Bitmap& b) { // thin coal bands
    b.fillRect(2, 1, 33, 2, kBlack);
    b.fillRect(45, 1, 28, 2, kBlack);
    b.fillRect(18, 6, 38, 2, kBlack);
}

void igneousBasic(Bitmap& b) { // crosses
    every(15, [&](int n) {
        line(b, n + 1, 0, n + 5, 4, kBlack);
        line(b, n + 1, 4, n + 5, 0, kBlack);
        line(b, n + 8, 5, n + 12, 9, kBlack);
        line(b, n + 8, 9, n + 12, 5, kBlack);
    });
}

void igneousAcidic(Bitmap& b) { // upright crosses
    every(15, [&](int n) {
        b.vline(n + 3, 0, 4, kBlack);
        b.hline(n + 1, n + 5, 2, kBlack);
        b.vline(n + 10, 5, 9, kBlack);
        b.hline(n + 8, n + 12, 7, kBlack);
    });
}

void tuff(Bitmap& b, bool welded) { // carets, welded tuff with a stroke through each
    every(15, [&](int n) {
        vee(b, n + 1, 1, welded);
        vee(b, n + 8, 6, welded);
    });
}

void metamorphic(Bitmap& b) { // contorted arcs
    every(15, [&](int n) {
        draw::arc(b, n + 4, 4, 3, 0, M_PI, kBlack);
        draw::arc(b, n + 11, 5, 3, M_PI, 2 * M_PI, kBlack);
    });
}

void noSample(Bitmap& b) { // a cross in every step slice
    every(15, [&](int n) {
        line(b, n, 0, n + 14, 9, kBlack);
        line(b, n, 9, n + 14, 0, kBlack);
    });
}

void nothing(Bitmap&) {}

// The pattern of each lithology code: its hint, its background and what is drawn over it.
struct PatternStyle {
    const char* hint; // the text beside the pattern in the menus
    Rgb background;
    void (*draw)(Bitmap&);
};

constexpr Rgb kYellow{255, 255, 0}, kOrange{250, 131, 17}, kGrey{197, 197, 197}, kGreen{0, 255, 0},
    kClayGreen{0, 128, 75}, kAnhydrite{140, 80, 0}, kIgneous{210, 0, 0}, kBrown{160, 100, 0};

const PatternStyle kPatterns[] = {
    {"", kWhite, nothing},                                                     // 0: none
    {"Brec", kWhite, breccia},                                                 // 1
    {"Congl", kWhite, conglomerate},                                           // 2
    {"Sandst", kYellow, sandstone},                                            // 3
    {"Siltst", kOrange, siltstone},                                            // 4
    {"Sh gr", kGrey, shale},                                                   // 5: grey shale
    {"Sh blk", {120, 120, 120}, shaleBlack},                                   // 6
    {"Sh lt", {225, 225, 225}, shaleLight},                                    // 7
    {"Sh dk", {160, 160, 160}, shaleDark},                                     // 8
    {"Sh cld", kGreen, shale},                                                 // 9: coloured shale
    {"Cl gr", {128, 128, 255}, claystone},                                     // 10: grey claystone
    {"Cl cld", kClayGreen, claystone},                                         // 11: coloured claystone
    {"Bent", kWhite, bentonite},                                               // 12
    {"Cht lt", kWhite, [](Bitmap& b) { chert(b, false); }},                    // 13: light chert
    {"Cht dk", kWhite, [](Bitmap& b) { chert(b, true); }},                     // 14: dark chert
    {"Marl C", kGrey, [](Bitmap& b) { marl(b, true); }},                       // 15: calcareous marl
    {"Marl D", kGrey, [](Bitmap& b) { marl(b, false); }},                      // 16: dolomitic marl
    {"Ls mud", {0, 195, 195}, [](Bitmap& b) { bricks(b, 15, 0); }},            // 17: mudstone limestone
    {"Ls grn", {100, 255, 255}, limestoneGrain},                               // 18
    {"Dol", {255, 128, 255}, [](Bitmap& b) { bricks(b, 15, 2); }},             // 19: dolomite
    {"Dol sc", {127, 64, 127}, [](Bitmap& b) { bricks(b, 25, 3); }},           // 20: secondary dolomite
    {"Sid", {128, 64, 0}, [](Bitmap& b) { bricks(b, 25, -2); }},               // 21: siderite
    {"Anhy P", kAnhydrite, [](Bitmap& b) { hatch(b, 5, 5, true, kBlack); }},   // 22: primary anhydrite
    {"Anhy S", kAnhydrite, [](Bitmap& b) { hatch(b, 15, 15, true, kBlack); }}, // 23: secondary anhydrite
    {"Gyps", {0, 0, 128}, [](Bitmap& b) { hatch(b, 5, 5, false, kWhite); }},   // 24: gypsum
    {"Salt", {0, 128, 0}, salt},                                               // 25
    {"Coal", {0, 0, 0}, nothing},                                              // 26: coal, solid black
    {"Coal ib", kWhite, coalInterbedded},                                      // 27
    {"Ign B", kIgneous, igneousBasic},                                         // 28
    {"Ign A", kIgneous, igneousAcidic},                                        // 29
    {"Tuff", kIgneous, [](Bitmap& b) { tuff(b, false); }},                     // 30
    {"WTuff", kIgneous, [](Bitmap& b) { tuff(b, true); }},                     // 31: welded tuff
    {"Meta", kIgneous, metamorphic},                                           // 32
    {"No smp", kWhite, noSample},                                              // 33
    {"Delete", kWhite, nothing},                                               // 34: an empty step
    {"Cl brn", kBrown, claystone},                                             // 35: brown claystone
    {"Sh brn", kBrown, shale},                                                 // 36: brown shale
    {"Sh cld", kGreen, shale},                                                 // 37: coloured shale
    {"Cl cld", kClayGreen, claystone},                                         // 38: coloured claystone
};

// Unknown codes get the empty white step and the empty hint of code 0.
const PatternStyle& styleOf(int code) {
    return code >= 0 && code < static_cast<int>(std::size(kPatterns)) ? kPatterns[code] : kPatterns[0];
}

} // namespace

Bitmap drawLithologyPattern(int code) {
    const PatternStyle& style = styleOf(code);
    Bitmap b(W, 10, style.background);
    style.draw(b);
    return b;
}

Bitmap drawLithologyPicture(int code) {
    Bitmap out(kLithologyPictureWidth, kLithologyPictureHeight);
    Bitmap pattern = drawLithologyPattern(code);
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x)
            out.set(x, y, pattern.at(x, y));
    draw::text(out, W + 3, 1, styleOf(code).hint, kBlack);
    return out;
}

} // namespace zel
