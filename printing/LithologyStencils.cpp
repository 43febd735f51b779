// The lithology patterns. Each half band of a cell is drawn on its own: an optional background,
// then the black pattern, much of it laid out on a grid of 1/180 inch along the paper.
#include <cmath>

#include "printing/Stencils.h"

namespace zel::print {
namespace {

// One grid step is 1/180 inch, so g(180) lies one inch from `s`.
constexpr double kGrid = 1.0 / 180.0;
constexpr double kEpsilon = 1e-9;

// One half band of a cell. `s` is the cell's left x, `b` the half's reference edge and `c` the
// full cell height, so the half spans b - c to b - c/2 and is c/2 tall.
struct Half {
    PrintCanvas& cv;
    double s, b, c;
    int half; // 1 or 2

    // For example, g(90) = s + 0.5.
    double g(double n) const { return s + n * kGrid; }
    void seg(double x1, double y1, double x2, double y2) const { cv.line(x1, y1, x2, y2); }
    // A segment between two grid positions.
    void gseg(double n1, double y1, double n2, double y2) const { seg(g(n1), y1, g(n2), y2); }
    // Fills the whole half band between x s + 0.1056 and s + 0.8722.
    void background(Color color) const { cv.fillBox(s + 0.1056, b - c, s + 0.8722, b - c / 2, color); }
    // The bed lines of the bricks: along the two edges of the half band.
    void bedLines(double from, double to) const {
        seg(s + from, b - c / 2, s + to, b - c / 2);
        seg(s + from, b - c, s + to, b - c);
    }
};

// The background colour of a code, by the table of patterns.
std::optional<Color> backgroundOf(int code) {
    // Consulted only in colour mode. Codes not listed get no fill.
    switch (code) {
    case 3:
        return rgb(255, 255, 0);
    case 4:
        return rgb(250, 131, 17);
    case 5:
    case 8:
    case 15:
    case 16:
        return rgb(197, 197, 197);
    case 6:
        return rgb(185, 185, 185);
    case 7:
        return rgb(210, 210, 210);
    case 9:
    case 37:
        return rgb(0, 255, 0);
    case 10:
        return rgb(128, 128, 255);
    case 11:
    case 38:
        return rgb(0, 128, 75);
    case 17:
        return rgb(0, 195, 195);
    case 18:
        return rgb(100, 255, 255);
    case 19:
        return rgb(255, 128, 255);
    case 20:
        return rgb(127, 64, 127);
    case 21:
        return rgb(128, 64, 0);
    case 22:
    case 23:
        return rgb(140, 80, 0);
    case 24:
        return rgb(0, 0, 128);
    case 25:
        return rgb(0, 128, 0);
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
        return rgb(210, 0, 0);
    case 35:
    case 36:
        return rgb(160, 100, 0);
    default:
        return std::nullopt;
    }
}

void breccia(const Half& h) {
    // Fragment x values are inches from s + 1/12. Fragment y values are multiples of c/2 measured
    // from `b`: y 2 lands on b - c, and y 1.5 on b - 0.75c, the middle of the half.
    const double x1 = h.s + 1.0 / 12.0;
    const double hh = h.c / 2;
    static const std::vector<std::vector<Point>> fragments = {
        {{0.1111, 1.75},
         {0.0833, 1.75},
         {0.0833, 1.65},
         {0.0556, 1.65},
         {0.0556, 1.5},
         {0.0722, 1.5},
         {0.0722, 1.25},
         {0.1111, 1.25},
         {0.1111, 1.75}},
        {{0.25, 1.66},
         {0.2389, 1.5},
         {0.25, 1.5},
         {0.25, 1.3},
         {0.2611, 1.4},
         {0.2889, 1.3},
         {0.2778, 1.4},
         {0.2889, 1.5},
         {0.25, 1.66}},
        {{0.4722, 1.75},
         {0.4444, 2},
         {0.4167, 1.5},
         {0.4611, 1.5},
         {0.4722, 1.6},
         {0.4833, 1.4},
         {0.5056, 1.6},
         {0.4722, 1.75}},
        {{0.6667, 1.7},
         {0.6389, 1.75},
         {0.6389, 1.5},
         {0.6667, 1.5},
         {0.6667, 1.4},
         {0.6944, 1.4},
         {0.7111, 1.6},
         {0.6667, 1.7}},
    };
    // Each outline ends on its first point, so `polyline` draws a closed fragment.
    for (const auto& f : fragments) {
        std::vector<Point> p;
        for (const Point& v : f)
            p.push_back({x1 + v.x, h.b - v.y * hh});
        h.cv.polyline(p);
    }
}

// Repeats f(n) for n = first step `step` while n < limit.
template <class F> void every(int first, int step, int limit, F f) {
    // For example, every(33, 34, 136) calls f with 33, 67, 101 and 135.
    for (int n = first; n < limit; n += step)
        f(n);
}

// Repeats f(t) for t = first step `step` while t <= last (inches; a little slack for the sums).
template <class F> void everyInch(double first, double step, double last, F f) {
    // `t` is recomputed from k rather than summed. `kEpsilon` keeps a last value such as 0.15 + 5
    // × 0.15 even if it lands a hair above 0.9.
    for (int k = 0;; ++k) {
        const double t = first + k * step;
        if (t > last + kEpsilon)
            break;
        f(t);
    }
}

void claystoneRows(const Half& h, int n0) {
    // Three rows at a quarter, a half and three quarters of the half band, each with three 15-grid
    // dashes 20 grid apart. With n0 = 30 the dashes start at 30, 50 and 70.
    for (int k = 1; k <= 3; ++k) {
        const double y = h.b - h.c + k * h.c / 8;
        for (int n = n0; n <= n0 + 40; n += 20)
            h.gseg(n, y, n + 15, y);
    }
}

void bricks(const Half& h, int p, bool slanted) {
    // Joints are 34 grid apart. The second half passes p = 17, half a brick, so joints stagger
    // between halves. Slanted joints lean 3 grid each way.
    every(22 + p, 34, 156, [&](int n) {
        if (slanted)
            h.gseg(n - 3, h.b - h.c / 2, n + 3, h.b - h.c);
        else
            h.gseg(n, h.b - h.c, n, h.b - h.c / 2);
    });
    h.bedLines(0.1222, 0.8944);
}

void tuff(const Half& h, int p, bool welded) {
    // Each V runs 10 grid from the b - c edge to the b - c/2 edge and back. Welded adds a stroke
    // from the apex. The second half shifts by 15 grid.
    every(26 + p, 30, 151, [&](int n) {
        h.cv.polyline({{h.g(n), h.b - h.c}, {h.g(n + 5), h.b - h.c / 2}, {h.g(n + 10), h.b - h.c}});
        if (welded)
            h.gseg(n + 5, h.b - h.c / 2, n + 5, h.b - h.c);
    });
}

void chertTriangles(const Half& h, double p, bool filled) {
    const double base = h.b - h.c + 0.05;
    everyInch(0.15 + p, 0.15, 0.9, [&](double t) {
        const double x = h.s + t;
        if (filled) {
            // Ten pairs of strokes at k/360 and (18 - k)/360, each 2k/360 long, fill a triangle
            // 0.05 wide. At k = 9 both strokes meet in the middle with length 0.05, reaching b -
            // c, the apex of the outlined form.
            for (int k = 0; k <= 9; ++k) {
                const double top = base - 2.0 * k / 360;
                h.seg(x + k / 360.0, base, x + k / 360.0, top);
                h.seg(x + (18 - k) / 360.0, base, x + (18 - k) / 360.0, top);
            }
        } else {
            h.cv.polyline({{x, base}, {x + 0.05, base}, {x + 0.025, h.b - h.c}, {x, base}});
        }
    });
}

void drawHalf(const Half& h, int code, int colorFlag) {
    PrintCanvas& cv = h.cv;
    // Every half resets to solid black at width 2, so nothing carries over from the previous half
    // or the caller.
    cv.lineStyle = LineStyle::Solid;
    cv.lineWidth = 2;
    cv.color = kBlack;
    const bool second = h.half == 2;
    // The background is drawn first so the pattern lands on top. Monochrome prints no background.
    if (colorFlag == 1)
        if (std::optional<Color> bg = backgroundOf(code))
            h.background(*bg);
    const double b = h.b, c = h.c;
    // `mid` is the centre line of the half band.
    const double mid = b - 3 * c / 4;
    switch (code) {
    case 1:
        breccia(h);
        break;
    case 2: {
        const double p = second ? 17.0 / 180.0 : 0.0;
        const Color colors[] = {rgb(127, 127, 0), rgb(127, 0, 0), rgb(0, 127, 127)};
        const double along[] = {0.25, 0.4389, 0.6278};
        // Three circles of radius c/4 span the full half band. They are coloured only in colour
        // mode, and black is restored after.
        for (int k = 0; k < 3; ++k) {
            cv.color = colorFlag == 1 ? colors[k] : kBlack;
            cv.circle(h.s + p + along[k], mid, c / 4);
        }
        cv.color = kBlack;
        break;
    }
    case 3:
        // Dots are 34 grid apart, and the second half shifts them by 17, half the spacing, to
        // stagger them.
        every(33 + (second ? 17 : 0), 34, 136, [&](int n) { cv.point(h.g(n), mid); });
        break;
    case 4:
        every(30 + (second ? 17 : 0), 34, 133, [&](int n) {
            // Each group is two pairs of adjacent points 6 grid apart.
            for (int d : {0, 1, 6, 7})
                cv.point(h.g(n + d), mid);
        });
        break;
    // Codes 5 to 9 are single dashes differing only in length and position. Code 6 breaks its dash
    // at a different place in each half.
    case 5:
        h.seg(h.s + 0.1, mid, h.s + 0.5, mid);
        break;
    case 6:
        if (!second) {
            h.seg(h.s + 0.1, mid, h.s + 0.633, mid);
            h.seg(h.s + 0.7, mid, h.s + 0.87, mid);
        } else {
            h.seg(h.s + 0.1, mid, h.s + 0.21, mid);
            h.seg(h.s + 0.3, mid, h.s + 0.87, mid);
        }
        break;
    case 7:
        h.seg(h.s + 0.1, mid, h.s + 0.388, mid);
        break;
    case 8:
        h.seg(h.s + 0.1, mid, h.s + 0.68, mid);
        break;
    case 9:
    case 37:
        h.seg(h.s + 0.5, mid, h.s + 0.856, mid);
        break;
    case 10:
        claystoneRows(h, 30);
        break;
    case 11:
    case 38:
    case 35:
        claystoneRows(h, 100);
        break;
    case 12: {
        const double w1 = b - c / 2 - 2 * c / 6, w2 = b - c / 2 - c / 6;
        // The amplitude is c/6. Because n runs from 26 to 161, 135 steps, each wave covers one
        // full sine period. The first segment starts from offset 0.
        auto o = [&](int n) { return (c / 6) * std::sin(6.283184 * n / 135); };
        for (int n = 26; n <= 161; ++n) {
            const double from = n == 26 ? 0.0 : o(n - 1);
            h.gseg(n, w1 + from, n + 1, w1 + o(n));
            h.gseg(n, w2 + from, n + 1, w2 + o(n));
            // Every tenth step, a tick joins the two waves at the previous offset.
            if (n % 10 == 0)
                h.gseg(n, w1 + o(n - 1), n, w2 + o(n - 1));
        }
        break;
    }
    case 13:
        chertTriangles(h, second ? 0.075 : 0.0, false);
        break;
    case 14:
        chertTriangles(h, second ? 0.075 : 0.0, true);
        break;
    case 15:
    case 16:
        // T shapes 15 grid wide, shifted 17 in the second half. Code 15 drops straight legs at n +
        // 5 and n + 10; code 16 slants them back 5 grid.
        every(27 + (second ? 17 : 0), 34, 130, [&](int n) {
            const double top = b - c + 0.02;
            h.gseg(n, top, n + 15, top);
            if (code == 15) {
                h.gseg(n + 5, top, n + 5, b - c / 2);
                h.gseg(n + 10, top, n + 10, b - c / 2);
            } else {
                h.gseg(n + 5, top, n, b - c / 2);
                h.gseg(n + 10, top, n + 5, b - c / 2);
            }
        });
        break;
    case 17:
    case 18:
        bricks(h, second ? 17 : 0, false);
        break;
    case 19:
        bricks(h, second ? 17 : 0, true);
        break;
    case 20:
        for (int n : {45, 113})
            h.gseg(n, b - c / 2, n + 20, b - c);
        h.bedLines(0.1222, 0.8944);
        break;
    case 21:
        for (int n : {25, 78, 131})
            h.gseg(n, b - c, n + 15, b - c / 2);
        h.bedLines(0.1222, 0.8944);
        break;
    case 22:
        every(25, 15, 146, [&](int n) { h.gseg(n, b - c / 2, n + 15, b - c); });
        break;
    case 23:
        every(25, 20, 145, [&](int n) { h.gseg(n, b - c / 2, n + 20, b - c); });
        break;
    case 24:
        every(25, 15, 146, [&](int n) { h.gseg(n, b - c, n + 15, b - c / 2); });
        break;
    case 25:
        h.bedLines(0.1056, 0.8722);
        every(19, 7, 159, [&](int n) { h.gseg(n, b - c / 2, n, b - c); });
        break;
    case 26:
        // The background fill is reused with black, so the half is filled whatever the colour
        // mode.
        h.background(kBlack);
        break;
    case 27:
        cv.fillBox(h.s + 0.1389, b - c + c / 12, h.s + 0.3333, b - c + c / 4, kBlack);
        cv.fillBox(h.s + 0.5556, b - c + c / 12, h.s + 0.8889, b - c + c / 4, kBlack);
        break;
    case 28:
        // Crossing strokes make a row of Xs, 11 grid apart and 10 wide.
        every(19, 11, 151, [&](int n) {
            h.gseg(n, b - c / 2, n + 10, b - c);
            h.gseg(n, b - c, n + 10, b - c / 2);
        });
        break;
    case 29:
        every(33, 20, 139, [&](int n) {
            h.gseg(n, b - c / 2, n + 20, b - c);
            h.gseg(n, b - c, n + 20, b - c / 2);
        });
        h.seg(h.s + 0.1444, mid, h.s + 0.8333, mid);
        every(37, 20, 153, [&](int n) {
            // In monochrome the small boxes are filled white, blanking the hatching under them.
            cv.fillBox(h.g(n), b - 5 * c / 6, h.g(n + 7), b - 4 * c / 6,
                       colorFlag == 1 ? rgb(210, 0, 0) : kWhite);
        });
        break;
    case 30:
        tuff(h, second ? 15 : 0, false);
        break;
    case 31:
        tuff(h, second ? 15 : 0, true);
        break;
    case 32: {
        constexpr double pi = 3.14159265358979;
        // Each step draws two concentric half circles on the b - c/2 edge and two opposite half
        // circles on the b - c edge, 0.08 further along.
        everyInch(0.15, 0.15, 0.9, [&](double t) {
            for (double r : {0.04, 0.02}) {
                cv.arc(h.s + t + 0.025, b - c / 2, r, 0, pi);
                cv.arc(h.s + t + 0.105, b - c, r, pi, 2 * pi);
            }
        });
        break;
    }
    case 33:
        h.seg(h.s + 0.1444, b - c, h.s + 0.8333, b - c / 2);
        h.seg(h.s + 0.1444, b - c / 2, h.s + 0.8333, b - c);
        break;
    case 36:
        h.seg(h.s + 0.5, b - 7 * c / 8, h.s + 0.856, b - 7 * c / 8);
        break;
    default:
        break; // 34 ("Delete") and codes outside the table draw nothing
    }
}

} // namespace

// The first half takes `r` as `b`, covering r - c to r - c/2. The second shifts `b` by c/2 and
// covers r - c/2 to r. With the legend's c of 0.164, each half is 0.082 tall.
void Lithologies(PrintCanvas& canvas, std::uint8_t first, std::uint8_t second, int colorFlag, double c,
                 double r, double s) {
    drawHalf(Half{canvas, s, r, c, 1}, first, colorFlag);
    drawHalf(Half{canvas, s, r + c / 2, c, 2}, second, colorFlag);
}

} // namespace zel::print
