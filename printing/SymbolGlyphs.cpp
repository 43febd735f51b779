// The accessory, stringer, texture and fossil glyphs. A glyph fills a box of 0.05 inch with its
// corner at (x0, y0) and grows towards +x and +y; stringers are bars of 0.15 x 0.05 inch.
#include <cmath>

#include "printing/PrintNumbers.h"
#include "printing/Stencils.h"

namespace zel::print {
namespace {

constexpr double kPi = 3.1415; // the angles as the glyphs were laid out
constexpr double kTwoPi = 6.283;
constexpr double kHalfPi = 1.57075;
constexpr double kThreeHalfPi = 4.71225;

class Glyph {
  public:
    Glyph(PrintCanvas& cv, double x0, double y0) : cv_(cv), x0_(x0), y0_(y0) {}

    Point p(double a, double b) const { return {x0_ + a, y0_ + b}; }
    void seg(double a1, double b1, double a2, double b2) { cv_.line(x0_ + a1, y0_ + b1, x0_ + a2, y0_ + b2); }
    void poly(std::initializer_list<Point> pts) {
        std::vector<Point> out;
        for (const Point& q : pts)
            out.push_back(p(q.x, q.y));
        cv_.polyline(out);
    }
    void box(double a1, double b1, double a2, double b2) { cv_.box(x0_ + a1, y0_ + b1, x0_ + a2, y0_ + b2); }
    void fill(double a1, double b1, double a2, double b2, Color c = kBlack) {
        cv_.fillBox(x0_ + a1, y0_ + b1, x0_ + a2, y0_ + b2, c);
    }
    void circle(double a, double b, double r, double aspect = 1.0) {
        cv_.circle(x0_ + a, y0_ + b, r, aspect);
    }
    void filledCircle(double a, double b, double r) {
        cv_.fillSolid = true;
        cv_.fillColor = kBlack;
        cv_.circle(x0_ + a, y0_ + b, r);
        cv_.fillSolid = false;
    }
    void arc(double a, double b, double r, double start, double end) {
        cv_.arc(x0_ + a, y0_ + b, r, start, end);
    }
    void dot(double a, double b) { cv_.point(x0_ + a, y0_ + b); }
    void letter(const char* text, double dy) {
        cv_.color = kBlack;
        cv_.writeAt(x0_, y0_ + dy, text, 2);
    }

  private:
    PrintCanvas& cv_;
    double x0_, y0_;
};

void nodules(Glyph& g) {
    g.circle(0.0125, 0.0125, 0.015);
    g.circle(0.0325, 0.0125, 0.015);
    g.circle(0.025, 0.0325, 0.015);
}

void cross(Glyph& g) {
    g.seg(0.025, 0, 0.025, 0.05);
    g.seg(0, 0.025, 0.05, 0.025);
}

void accessory(Glyph& g, PrintCanvas& cv, int code) {
    switch (code) {
    case 1:
        g.seg(0.0125, 0.05, 0.0375, 0);
        g.seg(0.0325, 0.05, 0.0575, 0);
        break;
    case 2:
        g.seg(0.0125, 0.05, 0.0375, 0);
        break;
    case 3:
        g.seg(0, 0, 0.05, 0);
        break;
    case 4:
        g.letter("B", -0.03);
        break;
    case 5:
        for (int k = 0; k <= 20; ++k) {
            const double t = k * 0.002;
            g.seg(t, 0, t + 0.025, 0.04);
        }
        break;
    case 6:
        g.poly({{1.0 / 9, 0.07},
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
        g.seg(0, 0.05, 0.05, 0.05);
        g.seg(0.025, 0.05, 0.025, 0);
        break;
    case 8:
        g.fill(0, 0, 0.05, 0.05);
        break;
    case 9:
        for (int k = 0; k <= 12; ++k) {
            const double t = k * 0.002;
            g.seg(t, 0.05 - 2 * t, t, 0.05);
            g.seg(0.05 - t, 0.05 - 2 * t, 0.05 - t, 0.05);
        }
        break;
    case 10:
        g.poly({{0, 0.05}, {0.05, 0.05}, {0.025, 0}, {0, 0.05}});
        break;
    case 11:
        g.poly({{0, 0.05}, {0.05, 0.05}, {0.025, 0}, {0, 0.05}});
        g.box(0, 0, 0.05, 0.05);
        break;
    case 12:
        g.seg(0, 0.05, 0.05, 0.05);
        g.seg(0.0125, 0.05, 0.0375, 0);
        break;
    case 13:
        cross(g);
        break;
    case 14:
        cv.lineWidth = 1;
        g.filledCircle(0.025, 0.025, 0.025);
        cv.lineWidth = 2;
        break;
    case 15:
        g.seg(0, 0.05, 0.05, 0.05);
        g.seg(0.0125, 0, 0.0325, 0.05);
        break;
    case 16:
        g.poly({{0, 0.025}, {0.0125, 0}, {0.025, 0.025}, {0.0375, 0.05}, {0.05, 0.025}});
        break;
    case 17:
        g.seg(0, 0, 0.025, 0.05);
        g.seg(0.025, 0, 0.05, 0.05);
        break;
    case 18:
        g.fill(0, 0, 0.025, 0.025);
        g.seg(0.025, 0, 0.025, 0.05);
        break;
    case 19:
        g.letter("K", -0.03);
        break;
    case 20:
        g.seg(0.0125, 0.025, 0.0375, 0.025);
        g.seg(0.0125, 0, 0.0375, 0.05);
        g.seg(0.0125, 0.05, 0.0375, 0);
        break;
    case 21:
        nodules(g);
        break;
    case 22: {
        const double u = 0.003125;
        for (int k = 1; k <= 4; ++k)
            for (double a : {k * u, (9 - k) * u, 0.025 + k * u, 0.025 + (9 - k) * u})
                g.seg(a, 0.025 - k * u, a, 0.025 + k * u);
        break;
    }
    case 23:
        g.letter("P", -0.03);
        break;
    case 24:
        g.box(0, 0, 0.05, 0.05);
        cross(g);
        break;
    case 25:
        g.circle(0.025, 0.025, 0.015);
        break;
    case 26:
        g.fill(0, 0.03, 0.02, 0.05);
        g.fill(0.03, 0, 0.05, 0.02);
        break;
    case 27:
        g.seg(0, 0.025, 0.15, 0.025);
        break;
    case 28:
        g.poly({{0, 0.0375}, {0.025, 0}, {0.05, 0.0375}});
        break;
    case 29:
        for (int i = 0; i <= 5; ++i)
            for (int j = 0; j <= 8; ++j) {
                g.dot(i / 360.0, j / 360.0);
                g.dot(0.05 + i / 360.0, j / 360.0);
            }
        break;
    case 30:
        g.poly({{0.0125, 0}, {0.025, 0.05}, {0.0375, 0}});
        break;
    case 31:
        g.circle(0, 0, 0.016);
        g.circle(0.05, 0, 0.016);
        g.circle(0.025, 0.05, 0.016);
        break;
    case 32:
        g.fill(0, 0.0125, 0.1, 0.0375);
        break;
    case 33:
        g.poly({{0, 0.05}, {0.05, 0.05}, {0, 0}});
        break;
    case 34:
        g.letter("m", 0);
        break;
    default:
        break;
    }
}

enum class Frame { A, B, C };

void stringerFrame(Glyph& g, Frame f, Color color, int colorFlag) {
    if (colorFlag == 1)
        g.fill(0, 0, 0.15, 0.05, f == Frame::B ? kWhite : color);
    switch (f) {
    case Frame::A:
        g.seg(0, 0, 0.15, 0);
        g.seg(0, 0.05, 0.15, 0.05);
        break;
    case Frame::B:
        g.seg(0, 0, 0.15, 0);
        break;
    case Frame::C:
        g.box(0, 0, 0.15, 0.05);
        break;
    }
}

void tick(Glyph& g, int kind, double a) {
    if (kind == 1)
        g.seg(a + 0.008, 0, a - 0.008, 0.05);
    else
        g.seg(a - 0.008, 0, a + 0.008, 0.05);
}

void stringer(Glyph& g, int code, int colorFlag) {
    switch (code) {
    case 51:
        stringerFrame(g, Frame::A, rgb(128, 64, 0), colorFlag);
        for (double a : {0.0375, 0.075, 0.1125})
            tick(g, 1, a);
        break;
    case 52:
        stringerFrame(g, Frame::A, rgb(255, 0, 255), colorFlag);
        tick(g, 1, 0.048);
        tick(g, 1, 0.096);
        break;
    case 53:
        stringerFrame(g, Frame::A, rgb(64, 0, 64), colorFlag);
        for (int k = 0; k <= 3; ++k)
            g.seg(0.0375 * k, 0, 0.0375 * (k + 1), 0.05);
        break;
    case 54:
        stringerFrame(g, Frame::A, rgb(0, 0, 255), colorFlag);
        g.seg(0.048, 0, 0.048, 0.05);
        g.seg(0.096, 0, 0.096, 0.05);
        break;
    case 55:
        stringerFrame(g, Frame::B, kWhite, colorFlag);
        g.seg(0.048, 0, 0.048, 0.05);
        g.seg(0.096, 0, 0.096, 0.05);
        break;
    case 56:
        stringerFrame(g, Frame::B, kWhite, colorFlag);
        tick(g, 1, 0.048);
        tick(g, 1, 0.096);
        break;
    case 57:
        stringerFrame(g, Frame::C, rgb(255, 128, 0), colorFlag);
        for (Point q : {Point{0.03, 0.016}, Point{0.06, 0.016}, Point{0.09, 0.033}, Point{0.12, 0.033}})
            g.dot(q.x, q.y);
        break;
    case 58:
        stringerFrame(g, Frame::C, rgb(255, 255, 0), colorFlag);
        for (Point q : {Point{0.038, 0.016}, Point{0.088, 0.016}, Point{0.062, 0.033}, Point{0.112, 0.033}})
            g.dot(q.x, q.y);
        break;
    case 59:
        stringerFrame(g, Frame::A, rgb(128, 64, 0), colorFlag);
        tick(g, 2, 0.048);
        tick(g, 2, 0.096);
        break;
    default:
        break;
    }
}

void texture(Glyph& g, int code) {
    const char* letters[] = {"e", "C", "L", "cx"};
    if (code >= 61 && code <= 64)
        g.letter(letters[code - 61], -0.05);
}

void fossil(Glyph& g, int code) {
    switch (code) {
    case 101:
        g.seg(0, 0.012, 0.05, 0.012);
        g.seg(0, 0.038, 0.05, 0.038);
        g.fill(0.0125, 0.012, 0.0375, 0.038);
        break;
    case 102:
        g.poly({{0, 0.0125}, {0.05, 0.0125}, {0.025, 0.0375}, {0.0125, 0.025}, {0.0125, 0.0125}});
        break;
    case 103:
        g.arc(0.025, 0.05, 0.025, 0, kPi);
        break;
    case 104:
        g.arc(0.025, 0.025, 0.025, kPi, kTwoPi);
        g.arc(0, 0, 0.025, kThreeHalfPi, kTwoPi);
        g.arc(0.05, 0, 0.025, kPi, kThreeHalfPi);
        break;
    case 105:
        g.seg(0.025, 0.05, 0.025, 0.025);
        g.arc(0.0375, 0.025, 0.0125, 0, kPi);
        g.arc(0.0125, 0.025, 0.0125, 0, kPi);
        break;
    case 106:
        g.poly({{0.043, 0.05},
                {0.043, 0.018},
                {0.0125, 0},
                {0, 0},
                {0, 0.025},
                {0.018, 0.018},
                {0.043, 0.025},
                {0.043, 0.05}});
        break;
    case 107:
        g.circle(0.025, 0.025, 0.025);
        g.fill(0.02, 0.02, 0.03, 0.03);
        break;
    case 108:
        g.poly({{0.025, 0.0125},
                {0.0125, 0},
                {0, 0.0125},
                {0.025, 0.05},
                {0.05, 0.0125},
                {0.0375, 0},
                {0.025, 0.0125}});
        break;
    case 109:
        g.poly({{0.05, 0}, {0.0125, 0.05}, {0, 0.025}, {0.0125, 0}, {0.05, 0.05}});
        break;
    case 110:
        nodules(g);
        break;
    case 111:
        g.letter("F", -0.03);
        break;
    case 112:
        g.poly({{0.025, 0}, {0, 0.0375}, {0.025, 0.05}, {0.05, 0.0375}, {0.025, 0}});
        g.seg(0.025, 0.05, 0.0375, 0.025);
        break;
    case 113:
        g.poly({{0.0125, 0.0125}, {0.025, 0.025}, {0.025, 0.05}});
        g.seg(0.025, 0.025, 0.0375, 0.0125);
        break;
    case 114:
        g.circle(0.025, 0.025, 0.0125);
        g.seg(0.025, 0.0125, 0.025, 0);
        g.seg(0.025, 0.05, 0.025, 0.0375);
        break;
    case 115:
        g.arc(0.025, 0.05, 0.05, kTwoPi, kPi);
        g.fill(0.02, 0.025, 0.03, 0.05);
        g.seg(0.025, 0.05, 0.025, 0);
        break;
    case 116:
        g.circle(0.025, 0.025, 0.03, 0.5);
        break;
    case 117:
        g.seg(0, 0, 0.05, 0);
        g.arc(0.025, 0, 0.02, kPi, kTwoPi);
        break;
    case 118:
        g.circle(0.025, 0.025, 0.0125);
        g.seg(0, 0.05, 0.0187, 0.0375);
        g.seg(0.0375, 0.0125, 0.05, 0);
        break;
    case 119:
        g.circle(0.025, 0.025, 0.0125);
        g.seg(0, 0.025, 0.0125, 0.025);
        g.seg(0.0375, 0.025, 0.05, 0.025);
        break;
    case 120:
        g.poly({{0, 0.05}, {0.0125, 0.0125}, {0.025, 0}, {0.0375, 0.0125}, {0.05, 0.025}, {0, 0.05}});
        g.poly({{0.05, 0}, {0.0375, 0.0125}, {0, 0.05}});
        break;
    case 121:
        g.poly({{0, 0.025},
                {0.025, 0.05},
                {0.05, 0.025},
                {0, 0.025},
                {0, 0.0125},
                {0.025, 0},
                {0.05, 0.0125},
                {0.05, 0.025}});
        break;
    case 122:
        g.arc(0.025, 0.05, 0.05, kTwoPi, kPi);
        g.arc(0.025, 0.05, 0.0125, kTwoPi, kPi);
        g.seg(0.025, 0.05, 0.05, 0.0125);
        break;
    case 123:
        g.seg(0, 0.0125, 0.05, 0.0125);
        g.seg(0, 0.0375, 0.05, 0.0375);
        for (double a : {0.0125, 0.025, 0.0375})
            g.seg(a, 0.0375, a, 0.0125);
        break;
    case 124:
        g.arc(0.025, 0.025, 0.04, -kHalfPi, -kTwoPi);
        break;
    case 125:
        g.arc(0.025, 0.0375, 0.0375, 0, kPi);
        g.arc(0.025, 0.0375, 0.0125, 0, kPi);
        g.fill(0.02, 0.0375, 0.03, 0.0425);
        break;
    case 126:
        g.seg(0, 0.05, 0.05, 0.05);
        for (double a : {0.008, 0.016, 0.033, 0.04})
            g.seg(a, 0.05, a, 0.025);
        g.arc(0.025, 0.025, 0.009, 0, kPi);
        g.arc(0.025, 0.025, 0.017, 0, kPi);
        break;
    case 127:
        g.letter("S", -0.03);
        break;
    default:
        break;
    }
}

} // namespace

double symbolSlotY(int slot, double m, double c) {
    static const double offsets[] = {-2.0, -1.5, -1.0, 0.0, 0.5, 1.0};
    return m + offsets[slot - 1] * c + 0.02;
}

void drawSymbolGlyph(PrintCanvas& canvas, std::uint8_t code, double x0, double y0, int colorFlag) {
    if (code == 0)
        return;
    canvas.lineWidth = 2;
    canvas.lineStyle = LineStyle::Solid;
    canvas.color = kBlack;
    Glyph g(canvas, x0, y0);
    if (code <= 50)
        accessory(g, canvas, code);
    else if (code <= 59)
        stringer(g, code, colorFlag);
    else if (code <= 100)
        texture(g, code);
    else
        fossil(g, code);
}

void Accesories(PrintCanvas& canvas, const std::array<std::uint8_t, 6>& codes, double X, double m, double c,
                int colorFlag) {
    const double savedSize = canvas.font.size;
    for (int slot = 1; slot <= 6; ++slot)
        drawSymbolGlyph(canvas, codes[static_cast<std::size_t>(slot - 1)], X, symbolSlotY(slot, m, c),
                        colorFlag);
    canvas.font.size = roundHalfEven(savedSize);
}

} // namespace zel::print
