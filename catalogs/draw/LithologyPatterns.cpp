#include "catalogs/draw/LithologyPatterns.h"

#include <cmath>
#include <functional>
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

const char* hintOf(int code) {
    static const char* const hints[] = {
        "",       "Brec",   "Congl",  "Sandst", "Siltst", "Sh gr",  "Sh blk", "Sh lt",   "Sh dk",  "Sh cld",
        "Cl gr",  "Cl cld", "Bent",   "Cht lt", "Cht dk", "Marl C", "Marl D", "Ls mud",  "Ls grn", "Dol",
        "Dol sc", "Sid",    "Anhy P", "Anhy S", "Gyps",   "Salt",   "Coal",   "Coal ib", "Ign B",  "Ign A",
        "Tuff",   "WTuff",  "Meta",   "No smp", "Delete", "Cl brn", "Sh brn", "Sh cld",  "Cl cld"};
    return code >= 0 && code <= 38 ? hints[code] : "";
}

} // namespace

Bitmap drawLithologyPattern(int code) {
    auto background = [](int c) -> Rgb {
        switch (c) {
        case 3:
            return {255, 255, 0};
        case 4:
            return {250, 131, 17};
        case 5:
            return {197, 197, 197};
        case 6:
            return {120, 120, 120};
        case 7:
            return {225, 225, 225};
        case 8:
            return {160, 160, 160};
        case 9:
        case 37:
            return {0, 255, 0};
        case 10:
            return {128, 128, 255};
        case 11:
        case 38:
            return {0, 128, 75};
        case 15:
        case 16:
            return {197, 197, 197};
        case 17:
            return {0, 195, 195};
        case 18:
            return {100, 255, 255};
        case 19:
            return {255, 128, 255};
        case 20:
            return {127, 64, 127};
        case 21:
            return {128, 64, 0};
        case 22:
        case 23:
            return {140, 80, 0};
        case 24:
            return {0, 0, 128};
        case 25:
            return {0, 128, 0};
        case 26:
            return {0, 0, 0};
        case 28:
        case 29:
        case 30:
        case 31:
        case 32:
            return {210, 0, 0};
        case 35:
        case 36:
            return {160, 100, 0};
        default:
            return kWhite;
        }
    };
    Bitmap b(W, 10, background(code));
    switch (code) {
    case 1: // breccia: angular fragments
        every(25, [&](int n) {
            const int a[] = {n + 1, 4, n + 4, 1, n + 8, 2, n + 6, 4};
            const int c[] = {n + 13, 8, n + 15, 5, n + 19, 6, n + 20, 9};
            for (int i = 0; i < 4; ++i)
                line(b, a[2 * i], a[2 * i + 1], a[(2 * i + 2) % 8], a[(2 * i + 3) % 8], kBlack);
            for (int i = 0; i < 4; ++i)
                line(b, c[2 * i], c[2 * i + 1], c[(2 * i + 2) % 8], c[(2 * i + 3) % 8], kBlack);
        });
        break;
    case 2: { // conglomerate: pebbles in three colours
        const Rgb colours[] = {{127, 127, 0}, {127, 0, 0}, {0, 127, 127}};
        every(15, [&](int n) {
            const int i = ((n / 15) % 3 + 3) % 3;
            draw::circle(b, n + 4, 2.5, 2.5, colours[i]);
            draw::circle(b, n + 11.5, 7, 2.5, colours[(i + 1) % 3]);
        });
        break;
    }
    case 3: // sandstone: staggered dots
        every(5, [&](int n) {
            b.set(n + 1, 2, kBlack);
            b.set(n + 3, 7, kBlack);
        });
        break;
    case 4: // siltstone: dots and short dashes
        every(15, [&](int n) {
            b.hline(n + 1, n + 3, 2, kBlack);
            b.set(n + 7, 2, kBlack);
            b.set(n + 11, 2, kBlack);
            b.set(n + 3, 7, kBlack);
            b.hline(n + 8, n + 10, 7, kBlack);
            b.set(n + 14, 7, kBlack);
        });
        break;
    case 5:
    case 9:
    case 36:
    case 37:
        dashes(b, 15, 8, {2, 7});
        break;
    case 6:
        dashes(b, 15, 12, {2, 7});
        break;
    case 7:
        dashes(b, 15, 4, {2, 7});
        break;
    case 8:
        dashes(b, 15, 10, {2, 7});
        break;
    case 10:
    case 11:
    case 35:
    case 38: // claystones: three rows of short dashes
        every(15, [&](int n) {
            b.hline(n + 1, n + 3, 1, kBlack);
            b.hline(n + 8, n + 10, 1, kBlack);
            b.hline(n + 5, n + 7, 4, kBlack);
            b.hline(n + 12, n + 14, 4, kBlack);
            b.hline(n + 1, n + 3, 7, kBlack);
            b.hline(n + 8, n + 10, 7, kBlack);
        });
        break;
    case 12: // bentonite: two waves tied across
        for (int x = 0; x < W; ++x) {
            const double o = 1.5 * std::sin(2 * M_PI * (x % 15) / 15.0);
            b.set(x, static_cast<int>(std::lround(2.5 + o)), kBlack);
            b.set(x, static_cast<int>(std::lround(7 + o)), kBlack);
            if (x % 15 == 0)
                b.vline(x, 3, 7, kBlack);
        }
        break;
    case 13:
    case 14: // chert: triangles, open or filled
        every(15, [&](int n) {
            triangle(b, n + 1, 0, code == 14);
            triangle(b, n + 8, 5, code == 14);
        });
        break;
    case 15:
    case 16: // marlstones: a dash with two ticks hanging from it
        every(15, [&](int n) {
            for (int course = 0; course < 2; ++course) {
                const int x = n + course * 7, y = course * 5;
                b.hline(x + 1, x + 7, y, kBlack);
                if (code == 15) {
                    b.vline(x + 3, y, y + 3, kBlack);
                    b.vline(x + 6, y, y + 3, kBlack);
                } else {
                    line(b, x + 3, y, x + 2, y + 3, kBlack);
                    line(b, x + 6, y, x + 5, y + 3, kBlack);
                }
            }
        });
        break;
    case 17:
        bricks(b, 15, 0);
        break;
    case 18:
        bricks(b, 15, 0);
        every(15, [&](int n) { // the grains
            b.set(n + 4, 2, kBlack);
            b.set(n + 10, 3, kBlack);
            b.set(n + 3, 7, kBlack);
            b.set(n + 12, 8, kBlack);
        });
        break;
    case 19:
        bricks(b, 15, 2);
        break;
    case 20:
        bricks(b, 25, 3);
        break;
    case 21:
        bricks(b, 25, -2);
        break;
    case 22:
        hatch(b, 5, 5, true, kBlack);
        break;
    case 23:
        hatch(b, 15, 15, true, kBlack);
        break;
    case 24:
        hatch(b, 5, 5, false, kWhite);
        break;
    case 25: // salt: small cubes
        hlineAll(b, 0, kBlack);
        hlineAll(b, 5, kBlack);
        every(5, [&](int n) {
            b.vline(n, 1, 4, kBlack);
            b.vline(n + 2, 6, 9, kBlack);
        });
        break;
    case 26:
        break; // coal: solid black
    case 27:   // coal interbedded: thin coal bands
        b.fillRect(2, 1, 33, 2, kBlack);
        b.fillRect(45, 1, 28, 2, kBlack);
        b.fillRect(18, 6, 38, 2, kBlack);
        break;
    case 28: // igneous basic: crosses
        every(15, [&](int n) {
            line(b, n + 1, 0, n + 5, 4, kBlack);
            line(b, n + 1, 4, n + 5, 0, kBlack);
            line(b, n + 8, 5, n + 12, 9, kBlack);
            line(b, n + 8, 9, n + 12, 5, kBlack);
        });
        break;
    case 29: // igneous acidic: upright crosses
        every(15, [&](int n) {
            b.vline(n + 3, 0, 4, kBlack);
            b.hline(n + 1, n + 5, 2, kBlack);
            b.vline(n + 10, 5, 9, kBlack);
            b.hline(n + 8, n + 12, 7, kBlack);
        });
        break;
    case 30:
    case 31: // tuff: carets, welded tuff with a stroke through each
        every(15, [&](int n) {
            vee(b, n + 1, 1, code == 31);
            vee(b, n + 8, 6, code == 31);
        });
        break;
    case 32: // metamorphic: contorted arcs
        every(15, [&](int n) {
            draw::arc(b, n + 4, 4, 3, 0, M_PI, kBlack);
            draw::arc(b, n + 11, 5, 3, M_PI, 2 * M_PI, kBlack);
        });
        break;
    case 33: // no sample: a cross in every step slice
        every(15, [&](int n) {
            line(b, n, 0, n + 14, 9, kBlack);
            line(b, n, 9, n + 14, 0, kBlack);
        });
        break;
    default:
        break; // 34 ("Delete") and unknown codes: an empty step
    }
    return b;
}

Bitmap drawLithologyPicture(int code) {
    Bitmap out(kLithologyPictureWidth, kLithologyPictureHeight);
    Bitmap pattern = drawLithologyPattern(code);
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x)
            out.set(x, y, pattern.at(x, y));
    draw::text(out, W + 3, 1, hintOf(code), kBlack);
    return out;
}

} // namespace zel
