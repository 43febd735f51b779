/*
 * Rasterises one-pixel lines, sampled arcs and ellipse outlines, filled discs and polygons, and
 * bitmap-font text, writing every pixel through Bitmap::set. Curves are plotted as rounded sample
 * points at about four per pixel of length, while disc and fillPolygon test pixel positions
 * directly. Text uses the glyph table: find looks a character up, extent trims its blank side
 * columns, and advance turns the trimmed width into the pen step that both text and textWidth add
 * up, so measured and drawn text agree.
 */
#include "catalogs/draw/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace zel::draw {

// Integer Bresenham line for every direction: err tracks the signed distance from the ideal line,
// and each pass steps in x, y or both depending on where 2 * err falls. Both endpoints are
// plotted. Example (0,0) to (3,1): dx 3, dy -1, err 2, giving pixels (0,0), (1,0), (2,1), (3,1).
void line(Bitmap& b, int x0, int y0, int x1, int y1, Rgb c) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        b.set(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Plots separate sample points rather than joined segments, so only dense sampling keeps the arc
// free of gaps.
void arc(Bitmap& b, double cx, double cy, double r, double a0, double a1, Rgb c) {
    // An end angle below the start wraps by a full turn, so 3pi/2 to 0 still runs counterclockwise
    // as 3pi/2 to 2pi.
    if (a1 < a0)
        a1 += 2 * M_PI;
    // About four samples per pixel of arc length, never fewer than 16: r 4 over pi/2 gives
    // ceil(25.13) = 26 steps, 27 points with both ends included.
    const int steps = std::max(16, static_cast<int>(std::ceil((a1 - a0) * r * 4)));
    for (int i = 0; i <= steps; ++i) {
        const double t = a0 + (a1 - a0) * i / steps;
        // y is subtracted because bitmap rows grow downward, so positive angles rise on screen.
        b.set(static_cast<int>(std::lround(cx + r * std::cos(t))),
              static_cast<int>(std::lround(cy - r * std::sin(t))), c);
    }
}

void circle(Bitmap& b, double cx, double cy, double r, Rgb c, double aspect) {
    // Same density rule as arc with a floor of 24; r 4 gives ceil(100.5) = 101 samples. The loop
    // stops before i == steps because t = 2pi would repeat the first point.
    const int steps = std::max(24, static_cast<int>(std::ceil(2 * M_PI * r * 4)));
    for (int i = 0; i < steps; ++i) {
        const double t = 2 * M_PI * i / steps;
        b.set(static_cast<int>(std::lround(cx + r * std::cos(t))),
              static_cast<int>(std::lround(cy - r * aspect * std::sin(t))), c);
    }
}

void disc(Bitmap& b, double cx, double cy, double r, Rgb c) {
    // Scans the bounding box and keeps integer positions within r of the centre; the 1e-9 slack
    // keeps pixels lying exactly on the radius despite rounding. disc(b, 4.5, 4.5, 4.3) scans rows
    // and columns 0 to 9 and drops those near the corners.
    for (int y = static_cast<int>(std::floor(cy - r)); y <= static_cast<int>(std::ceil(cy + r)); ++y)
        for (int x = static_cast<int>(std::floor(cx - r)); x <= static_cast<int>(std::ceil(cx + r)); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r + 1e-9)
                b.set(x, y, c);
}

// Scanline fill over every row of the bitmap, whatever the polygon's extent; xy holds points x,y
// pairs and the last point joins back to the first.
void fillPolygon(Bitmap& b, const int* xy, int points, Rgb c) {
    for (int y = 0; y < b.height(); ++y) {
        std::vector<double> xs;
        // Rows are sampled at their centre line and vertices shifted by the same half pixel, so an
        // integer vertex sits on a pixel centre.
        const double py = y + 0.5;
        for (int i = 0; i < points; ++i) {
            const int j = (i + 1) % points;
            const double ya = xy[2 * i + 1] + 0.5, yb = xy[2 * j + 1] + 0.5;
            // Half-open crossing test: an edge counts only if exactly one end is at or above the
            // scan line, which skips horizontal edges (no division by zero) and counts a shared
            // vertex once.
            if ((ya <= py) == (yb <= py))
                continue;
            const double xa = xy[2 * i] + 0.5, xb = xy[2 * j] + 0.5;
            xs.push_back(xa + (py - ya) * (xb - xa) / (yb - ya));
        }
        // Sorted crossings are taken in pairs for the even-odd rule. A pixel is filled when its
        // centre x + 0.5 lies inside the pair, so a pair 5.5..5.5 fills just pixel 5.
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int x = static_cast<int>(std::ceil(xs[k] - 0.5)); x + 0.5 <= xs[k + 1]; ++x)
                b.set(x, y, c);
    }
    // The outline too, so thin polygons keep their edges.
    for (int i = 0; i < points; ++i) {
        const int j = (i + 1) % points;
        // Under the half-open test a row through the lowest vertices gets no crossings: for the
        // triangle 0,9 9,9 5,0 row 9 stays empty after the scan and only this outline inks it.
        line(b, xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1], c);
    }
}

namespace {

// One character: eight rows of '#' and blanks that may differ in length or be empty; row 7 holds
// the descenders of g, j, p, q and y.
struct Glyph {
    char ch;
    const char* rows[8];
};

// Rows of '#' and blanks; unused columns at either side are trimmed when drawing.
constexpr Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #", ""}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### ", ""}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### ", ""}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### ", ""}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####", ""}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    ", ""}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####", ""}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #", ""}},
    {'I', {"###", " # ", " # ", " # ", " # ", " # ", "###", ""}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "#  # ", "#  # ", " ##  ", ""}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #", ""}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####", ""}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #", ""}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #", ""}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### ", ""}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    ", ""}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #", ""}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #", ""}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### ", ""}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", ""}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### ", ""}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  ", ""}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # ", ""}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #", ""}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  ", ""}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####", ""}},
    {'a', {"", "", " ### ", "    #", " ####", "#   #", " ####", ""}},
    {'b', {"#    ", "#    ", "# ## ", "##  #", "#   #", "#   #", "#### ", ""}},
    {'c', {"", "", " ### ", "#    ", "#    ", "#   #", " ### ", ""}},
    {'d', {"    #", "    #", " ## #", "#  ##", "#   #", "#   #", " ####", ""}},
    {'e', {"", "", " ### ", "#   #", "#####", "#    ", " ### ", ""}},
    {'f', {"  ##", " #  ", "####", " #  ", " #  ", " #  ", " #  ", ""}},
    {'g', {"", "", " ####", "#   #", "#   #", " ####", "    #", " ### "}},
    {'h', {"#    ", "#    ", "# ## ", "##  #", "#   #", "#   #", "#   #", ""}},
    {'i', {" # ", "", "## ", " # ", " # ", " # ", "###", ""}},
    {'j', {"   #", "", "  ##", "   #", "   #", "   #", "#  #", " ## "}},
    {'k', {"#   ", "#   ", "#  #", "# # ", "##  ", "# # ", "#  #", ""}},
    {'l', {"## ", " # ", " # ", " # ", " # ", " # ", "###", ""}},
    {'m', {"", "", "## # ", "# # #", "# # #", "# # #", "# # #", ""}},
    {'n', {"", "", "# ## ", "##  #", "#   #", "#   #", "#   #", ""}},
    {'o', {"", "", " ### ", "#   #", "#   #", "#   #", " ### ", ""}},
    {'p', {"", "", "#### ", "#   #", "#   #", "#### ", "#    ", "#    "}},
    {'q', {"", "", " ####", "#   #", "#   #", " ####", "    #", "    #"}},
    {'r', {"", "", "# ## ", "##  #", "#    ", "#    ", "#    ", ""}},
    {'s', {"", "", " ####", "#    ", " ### ", "    #", "#### ", ""}},
    {'t', {" #  ", " #  ", "####", " #  ", " #  ", " #  ", "  ##", ""}},
    {'u', {"", "", "#   #", "#   #", "#   #", "#  ##", " ## #", ""}},
    {'v', {"", "", "#   #", "#   #", "#   #", " # # ", "  #  ", ""}},
    {'w', {"", "", "#   #", "#   #", "# # #", "# # #", " # # ", ""}},
    {'x', {"", "", "#   #", " # # ", "  #  ", " # # ", "#   #", ""}},
    {'y', {"", "", "#   #", "#   #", "#   #", " ####", "    #", " ### "}},
    {'z', {"", "", "#####", "   # ", "  #  ", " #   ", "#####", ""}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### ", ""}},
    {'1', {" # ", "## ", " # ", " # ", " # ", " # ", "###", ""}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####", ""}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### ", ""}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # ", ""}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### ", ""}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### ", ""}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   ", ""}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### ", ""}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  ", ""}},
    {'.', {"", "", "", "", "", "", "#", ""}},
    {'-', {"", "", "", "###", "", "", "", ""}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "", "  #  ", ""}},
    {'(', {" #", "# ", "# ", "# ", "# ", "# ", " #", ""}},
    {')', {"# ", " #", " #", " #", " #", " #", "# ", ""}},
};

// Linear search; returns nullptr for a blank or any character not in the table, which text skips
// drawing and advance treats as a 3-pixel step.
const Glyph* find(char ch) {
    for (const Glyph& g : kGlyphs)
        if (g.ch == ch)
            return &g;
    return nullptr;
}

// Columns [first, last] that the glyph uses.
void extent(const Glyph& g, int& first, int& last) {
    first = 99;
    last = -1;
    for (const char* row : g.rows)
        for (int x = 0; row[x]; ++x)
            if (row[x] == '#') {
                first = std::min(first, x);
                last = std::max(last, x);
            }
}

// Pen step for a character: its inked width plus one blank column. 'A' uses columns 0 to 4, so 4 -
// 0 + 2 = 6; '.' uses only column 0, so 2.
int advance(char ch) {
    const Glyph* g = find(ch);
    if (!g)
        return 3; // blank and unknown characters
    int first, last;
    extent(*g, first, last);
    return last - first + 2;
}

} // namespace

// Each glyph is shifted left by its first inked column so trimmed blanks take no space, and all
// eight rows are drawn, so text covers y to y + 7. The returned x includes the gap after the last
// glyph.
int text(Bitmap& b, int x, int y, std::string_view s, Rgb c) {
    for (char ch : s) {
        if (const Glyph* g = find(ch)) {
            int first, last;
            extent(*g, first, last);
            for (int r = 0; r < 8; ++r)
                for (int col = 0; g->rows[r][col]; ++col)
                    if (g->rows[r][col] == '#')
                        b.set(x + col - first, y + r, c);
        }
        x += advance(ch);
    }
    return x;
}

int textWidth(std::string_view s) {
    int w = 0;
    for (char ch : s)
        w += advance(ch);
    // Drops the gap after the last character, so the result is the inked span: "Ang" gives 6 + 6 +
    // 6 - 1 = 17, while text would return x + 18.
    return s.empty() ? 0 : w - 1;
}

} // namespace zel::draw
