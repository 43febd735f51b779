#include "catalogs/draw/SymbolDrawings.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "catalogs/draw/LithologyPatterns.h"
#include "catalogs/draw/Raster.h"

namespace zel {

namespace {

using draw::kBlack;
using draw::kWhite;

// Draws in the inch units of the printed glyphs: a 0.05-inch glyph box becomes the 10 x 10
// symbol (180 pixels per inch, so 0.05 inch is pixel 9).
struct Pen {
    Bitmap& b;
    Rgb c = kBlack;
    static constexpr double k = 180.0;
    static int px(double inch) { return static_cast<int>(std::lround(inch * k)); }
    void line(double x0, double y0, double x1, double y1) const {
        draw::line(b, px(x0), px(y0), px(x1), px(y1), c);
    }
    void poly(std::initializer_list<std::pair<double, double>> pts) const {
        const std::pair<double, double>* prev = nullptr;
        for (const auto& p : pts) {
            if (prev)
                line(prev->first, prev->second, p.first, p.second);
            prev = &p;
        }
    }
    // Filled box and box outline between two opposite corners.
    void box(double x0, double y0, double x1, double y1) const {
        for (int y = px(y0); y <= px(y1); ++y)
            b.hline(px(x0), px(x1), y, c);
    }
    void frame(double x0, double y0, double x1, double y1) const {
        line(x0, y0, x1, y0);
        line(x1, y0, x1, y1);
        line(x1, y1, x0, y1);
        line(x0, y1, x0, y0);
    }
    void circle(double cx, double cy, double r, double aspect = 1.0) const {
        draw::circle(b, cx * k, cy * k, r * k, c, aspect);
    }
    void arc(double cx, double cy, double r, double a0, double a1) const {
        draw::arc(b, cx * k, cy * k, r * k, a0, a1, c);
    }
    void letter(const char* s) const {
        const int w = draw::textWidth(s);
        draw::text(b, (10 - w) / 2, 1, s, c);
    }
};

// A grain 4 pixels across with an open centre, at (x, y).
void ring(Bitmap& b, int x, int y, Rgb c) {
    b.hline(x + 1, x + 2, y, c);
    b.hline(x + 1, x + 2, y + 3, c);
    b.vline(x, y + 1, y + 2, c);
    b.vline(x + 3, y + 1, y + 2, c);
}

void threeRings(Bitmap& b, Rgb c) {
    ring(b, 0, 0, c);
    ring(b, 6, 0, c);
    ring(b, 3, 5, c);
}

void accessory(Pen& p, int code) {
    switch (code) {
    case 1:
        p.line(0.0125, 0.05, 0.0375, 0);
        p.line(0.0325, 0.05, 0.0575, 0);
        break;
    case 2:
        p.line(0.0125, 0.05, 0.0375, 0);
        break;
    case 3:
        p.line(0, 0.006, 0.05, 0.006);
        break; // kept off the very edge to stay visible
    case 4:
        p.letter("B");
        break;
    case 5:
        for (double t = 0; t <= 0.04 + 1e-9; t += 0.002)
            p.line(t, 0, t + 0.025, 0.04);
        break;
    case 6: { // an angular rock fragment
        const int pts[] = {1, 8, 1, 4, 3, 4, 3, 1, 6, 1, 6, 3, 8, 3, 8, 8};
        for (int i = 0; i < 8; ++i)
            draw::line(p.b, pts[2 * i], pts[2 * i + 1], pts[(2 * i + 2) % 16], pts[(2 * i + 3) % 16], p.c);
        break;
    }
    case 7:
        p.line(0, 0.05, 0.05, 0.05);
        p.line(0.025, 0.05, 0.025, 0);
        break;
    case 8:
        p.box(0, 0, 0.05, 0.05);
        break;
    case 9: {
        const int pts[] = {0, 9, 9, 9, 5, 0};
        draw::fillPolygon(p.b, pts, 3, p.c);
        break;
    }
    case 10:
        p.poly({{0, 0.05}, {0.05, 0.05}, {0.025, 0}, {0, 0.05}});
        break;
    case 11:
        p.poly({{0, 0.05}, {0.05, 0.05}, {0.025, 0}, {0, 0.05}});
        p.frame(0, 0, 0.05, 0.05);
        break;
    case 12:
        p.line(0, 0.05, 0.05, 0.05);
        p.line(0.0125, 0.05, 0.0375, 0);
        break;
    case 13:
        p.line(0.025, 0, 0.025, 0.05);
        p.line(0, 0.025, 0.05, 0.025);
        break;
    case 14:
        draw::disc(p.b, 4.5, 4.5, 4.5, p.c);
        break;
    case 15:
        p.line(0, 0.05, 0.05, 0.05);
        p.line(0.0125, 0, 0.0325, 0.05);
        break;
    case 16:
        p.poly({{0, 0.025}, {0.0125, 0}, {0.025, 0.025}, {0.0375, 0.05}, {0.05, 0.025}});
        break;
    case 17:
        p.line(0, 0, 0.025, 0.05);
        p.line(0.025, 0, 0.05, 0.05);
        break;
    case 18:
        p.box(0, 0, 0.025, 0.025);
        p.line(0.025, 0, 0.025, 0.05);
        break;
    case 19:
        p.letter("K");
        break;
    case 20:
        p.line(0.0125, 0.025, 0.0375, 0.025);
        p.line(0.0125, 0, 0.0375, 0.05);
        p.line(0.0125, 0.05, 0.0375, 0);
        break;
    case 21:
        threeRings(p.b, p.c);
        break;
    case 22: { // two hatched diamonds side by side
        for (int cx : {2, 7})
            for (int d = 0; d <= 2; ++d) {
                const int half = 2 - d; // strokes shorten towards the diamond's tips
                p.b.vline(cx - d, 4 - half, 4 + half, p.c);
                p.b.vline(cx + d, 4 - half, 4 + half, p.c);
            }
        break;
    }
    case 23:
        p.letter("P");
        break;
    case 24:
        p.frame(0, 0, 0.05, 0.05);
        p.line(0.025, 0, 0.025, 0.05);
        p.line(0, 0.025, 0.05, 0.025);
        break;
    case 25:
        p.circle(0.025, 0.025, 0.015);
        break;
    case 26:
        p.box(0, 0.03, 0.02, 0.05);
        p.box(0.03, 0, 0.05, 0.02);
        break;
    case 27:
        p.line(0, 0.025, 0.15, 0.025);
        break;
    case 28:
        p.poly({{0, 0.0375}, {0.025, 0}, {0.05, 0.0375}});
        break;
    case 29: // fine dots
        for (int y = 1; y < 10; y += 3)
            for (int x = (y / 3) % 2; x < 10; x += 3)
                p.b.set(x, y, p.c);
        break;
    case 30:
        p.poly({{0.0125, 0}, {0.025, 0.05}, {0.0375, 0}});
        break;
    case 31:
        draw::circle(p.b, 2.5, 6.5, 2.4, p.c);
        draw::circle(p.b, 6.8, 2.6, 2.4, p.c);
        break;
    case 32:
        p.box(0, 0.0125, 0.1, 0.0375);
        break;
    case 33:
        p.poly({{0, 0.05}, {0.05, 0.05}, {0, 0}});
        break;
    case 34:
        p.letter("m");
        break;
    default:
        break;
    }
}

void fossil(Pen& p, int code) {
    constexpr double pi = 3.1415, twoPi = 6.283, halfPi = 1.57075;
    switch (code) {
    case 1:
        p.line(0, 0.012, 0.05, 0.012);
        p.line(0, 0.038, 0.05, 0.038);
        p.box(0.0125, 0.012, 0.0375, 0.038);
        break;
    case 2:
        p.poly({{0, 0.0125}, {0.05, 0.0125}, {0.025, 0.0375}, {0.0125, 0.025}, {0.0125, 0.0125}});
        break;
    case 3:
        p.arc(0.025, 0.05, 0.025, 0, pi);
        break;
    case 4:
        p.arc(0.025, 0.025, 0.025, pi, twoPi);
        p.arc(0, 0, 0.025, 3 * halfPi, twoPi);
        p.arc(0.05, 0, 0.025, pi, 3 * halfPi);
        break;
    case 5:
        p.line(0.025, 0.05, 0.025, 0.025);
        p.arc(0.0375, 0.025, 0.0125, 0, pi);
        p.arc(0.0125, 0.025, 0.0125, 0, pi);
        break;
    case 6:
        p.poly({{0.043, 0.05},
                {0.043, 0.018},
                {0.0125, 0},
                {0, 0},
                {0, 0.025},
                {0.018, 0.018},
                {0.043, 0.025},
                {0.043, 0.05}});
        break;
    case 7:
        p.circle(0.025, 0.025, 0.025);
        p.box(0.02, 0.02, 0.03, 0.03);
        break;
    case 8:
        p.poly({{0.025, 0.0125},
                {0.0125, 0},
                {0, 0.0125},
                {0.025, 0.05},
                {0.05, 0.0125},
                {0.0375, 0},
                {0.025, 0.0125}});
        break;
    case 9:
        p.poly({{0.05, 0}, {0.0125, 0.05}, {0, 0.025}, {0.0125, 0}, {0.05, 0.05}});
        break;
    case 10:
        accessory(p, 21);
        break;
    case 11:
        p.letter("F");
        break;
    case 12:
        p.poly({{0.025, 0}, {0, 0.0375}, {0.025, 0.05}, {0.05, 0.0375}, {0.025, 0}});
        p.line(0.025, 0.05, 0.0375, 0.025);
        break;
    case 13:
        p.poly({{0.0125, 0.0125}, {0.025, 0.025}, {0.025, 0.05}});
        p.line(0.025, 0.025, 0.0375, 0.0125);
        break;
    case 14:
        p.circle(0.025, 0.025, 0.0125);
        p.line(0.025, 0.0125, 0.025, 0);
        p.line(0.025, 0.05, 0.025, 0.0375);
        break;
    case 15:
        p.arc(0.025, 0.05, 0.05, 0, pi);
        p.box(0.02, 0.025, 0.03, 0.05);
        p.line(0.025, 0.05, 0.025, 0);
        break;
    case 16:
        p.circle(0.025, 0.025, 0.025, 0.5);
        break;
    case 17:
        p.line(0, 0.003, 0.05, 0.003);
        p.arc(0.025, 0.003, 0.02, pi, twoPi);
        break;
    case 18:
        p.circle(0.025, 0.025, 0.0125);
        p.line(0, 0.05, 0.0187, 0.0375);
        p.line(0.0375, 0.0125, 0.05, 0);
        break;
    case 19:
        p.circle(0.025, 0.025, 0.0125);
        p.line(0, 0.025, 0.0125, 0.025);
        p.line(0.0375, 0.025, 0.05, 0.025);
        break;
    case 20:
        p.poly({{0, 0.05}, {0.0125, 0.0125}, {0.025, 0}, {0.0375, 0.0125}, {0.05, 0.025}, {0, 0.05}});
        p.poly({{0.05, 0}, {0.0375, 0.0125}, {0, 0.05}});
        break;
    case 21:
        p.poly({{0, 0.025},
                {0.025, 0.05},
                {0.05, 0.025},
                {0, 0.025},
                {0, 0.0125},
                {0.025, 0},
                {0.05, 0.0125},
                {0.05, 0.025}});
        break;
    case 22:
        p.arc(0.025, 0.05, 0.05, 0, pi);
        p.arc(0.025, 0.05, 0.0125, 0, pi);
        p.line(0.025, 0.05, 0.05, 0.0125);
        break;
    case 23:
        p.line(0, 0.0125, 0.05, 0.0125);
        p.line(0, 0.0375, 0.05, 0.0375);
        for (double a : {0.0125, 0.025, 0.0375})
            p.line(a, 0.0375, a, 0.0125);
        break;
    case 24: {
        const double r = 0.025, cx = 0.025, cy = 0.025; // shrunk to fit the box
        p.arc(cx, cy, r, halfPi, twoPi);
        p.line(cx, cy, cx, cy - r);
        p.line(cx, cy, cx + r, cy);
        break;
    }
    case 25:
        p.arc(0.025, 0.0375, 0.0375, 0, pi);
        p.arc(0.025, 0.0375, 0.0125, 0, pi);
        p.box(0.02, 0.0375, 0.03, 0.0425);
        break;
    case 26:
        p.line(0, 0.05, 0.05, 0.05);
        for (double a : {0.008, 0.016, 0.033, 0.04})
            p.line(a, 0.05, a, 0.025);
        p.arc(0.025, 0.025, 0.009, 0, pi);
        p.arc(0.025, 0.025, 0.017, 0, pi);
        break;
    case 27:
        p.letter("S");
        break;
    default:
        break;
    }
}

void texture(Pen& p, int code) {
    switch (code) {
    case 11:
        p.letter("e");
        break;
    case 12:
        p.letter("C");
        break;
    case 13:
        p.letter("L");
        break;
    case 14: { // "cx" squeezed into ten pixels
        draw::line(p.b, 1, 3, 3, 3, p.c);
        draw::line(p.b, 0, 4, 0, 6, p.c);
        draw::line(p.b, 1, 7, 3, 7, p.c);
        draw::line(p.b, 5, 3, 9, 7, p.c);
        draw::line(p.b, 5, 7, 9, 3, p.c);
        break;
    }
    default:
        break;
    }
}

// Stringers: bars 25 x 5 on three frames, after the printed bars (0.15 x 0.05 inch).
Bitmap stringer(int code) {
    Bitmap b(25, 5);
    auto fx = [](double inch) { return static_cast<int>(std::lround(inch / 0.15 * 24)); };
    auto tick = [&](double a, int kind) {
        if (kind == 1)
            draw::line(b, fx(a + 0.008), 0, fx(a - 0.008), 4, kBlack);
        else
            draw::line(b, fx(a - 0.008), 0, fx(a + 0.008), 4, kBlack);
    };
    auto frameA = [&](Rgb c) {
        b.fillRect(0, 0, 25, 5, c);
        b.hline(0, 24, 0, kBlack);
        b.hline(0, 24, 4, kBlack);
    };
    auto frameB = [&]() { b.hline(0, 24, 0, kBlack); };
    auto frameC = [&](Rgb c) {
        b.fillRect(0, 0, 25, 5, c);
        b.hline(0, 24, 0, kBlack);
        b.hline(0, 24, 4, kBlack);
        b.vline(0, 0, 4, kBlack);
        b.vline(24, 0, 4, kBlack);
    };
    switch (code) {
    case 1:
        frameA({128, 64, 0});
        for (double a : {0.0375, 0.075, 0.1125})
            tick(a, 1);
        break;
    case 2:
        frameA({255, 0, 255});
        tick(0.048, 1);
        tick(0.096, 1);
        break;
    case 3:
        frameA({64, 0, 64});
        for (int k = 0; k < 4; ++k)
            draw::line(b, fx(0.0375 * k), 0, fx(0.0375 * (k + 1)), 4, kWhite);
        b.hline(0, 24, 0, kBlack);
        b.hline(0, 24, 4, kBlack);
        break;
    case 4:
        frameA({0, 0, 255});
        b.vline(fx(0.048), 0, 4, kBlack);
        b.vline(fx(0.096), 0, 4, kBlack);
        break;
    case 5:
        frameB();
        b.vline(fx(0.048), 0, 4, kBlack);
        b.vline(fx(0.096), 0, 4, kBlack);
        break;
    case 6:
        frameB();
        tick(0.048, 1);
        tick(0.096, 1);
        break;
    case 7:
        frameC({255, 128, 0});
        for (auto [x, y] : {std::pair{0.03, 1}, {0.06, 1}, {0.09, 3}, {0.12, 3}})
            b.set(fx(x), y, kBlack);
        break;
    case 8:
        frameC({255, 255, 0});
        for (auto [x, y] : {std::pair{0.038, 1}, {0.088, 1}, {0.062, 3}, {0.112, 3}})
            b.set(fx(x), y, kBlack);
        break;
    case 9:
        frameA({128, 64, 0});
        tick(0.048, 2);
        tick(0.096, 2);
        break;
    default:
        break;
    }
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
        draw::disc(b, 4.5, 4.5, 4.4, kBlack);
        draw::disc(b, 5.7, 4.5, 3.4, kWhite);
        break;
    case 6: { // organic: a burrow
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
    static const char* const stringerTexture[] = {"", "", "", "",       "",       "",      "",      "",
                                                  "", "", "", "Earthy", "Chalky", "Litho", "Crypto"};
    static const char* const oil[] = {"", "Dead", "Ques", "Spotty", "Live"};
    static const char* const porosity[] = {"",       "Inter", "I.ool", "Vuggy",  "Pinpt",
                                           "Moldic", "Organ", "Fract", "Earthy", "Fenes"};
    static const char* const round[] = {"", "Ang", "Sub ang", "Rnd", "Sub rnd"};
    static const char* const sort[] = {"", "Well", "Mod", "Poor"};
    static const char* const top[] = {"", "NFault", "RFault"};
    static const char* const bottom[] = {"", "Prifted", "Marker"};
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

Bitmap drawSymbol(CatalogFamily family, int code) {
    if (family == CatalogFamily::Lithology)
        return drawLithologyPattern(code);
    if (family == CatalogFamily::StringerTexture && code < 10)
        return stringer(code);
    Bitmap b(10, 10);
    Pen p{b};
    switch (family) {
    case CatalogFamily::Accessory:
        accessory(p, code);
        break;
    case CatalogFamily::StringerTexture:
        texture(p, code);
        break;
    case CatalogFamily::Fossil:
        fossil(p, code);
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
