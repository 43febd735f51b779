/*
 * Draws the fixed frame of the sideways strip log and the marks of one depth step: rules along the
 * paper for each track, grid lines across it, letters for roundness, sorting, porosity type and
 * Sneider index, gray cells for porosity and grain size, oil-stain signs and slide/rotate marks.
 * Positions are in inches: Y0 is the track origin across the paper, X a step's start along it and
 * c the step's length. Record codes become letters through small lookups that return an empty
 * string for codes out of range, and the drawing functions skip empty text.
 */
#include "printing/LogBodyColumns.h"

#include <cmath>

#include "printing/LogLayout.h"
#include "session/numbers/Rounding.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/TextHelpers.h"

namespace zel::print {
namespace {

// One line along the paper at across position y.
void along(PrintCanvas& cv, double x1, double x2, double y, int width, LineStyle style) {
    cv.lineWidth = width;
    cv.lineStyle = style;
    cv.line(x1, y, x2, y);
}

// One line across the paper at along position x.
void across(PrintCanvas& cv, double x, double y1, double y2, int width, LineStyle style) {
    cv.lineWidth = width;
    cv.lineStyle = style;
    cv.line(x, y1, x, y2);
}

} // namespace

// Code 1 to 4 picks the character at index code-1, so 3 gives "R"; 0, negative or larger codes
// give no letter.
std::string roundnessLetter(int code) {
    return code >= 1 && code <= 4 ? std::string(1, "AaRr"[code - 1]) : std::string();
}

std::string sortingLetter(int code) {
    return code >= 1 && code <= 3 ? std::string(1, "wmp"[code - 1]) : std::string();
}

// Each code takes two characters, counting the padding space, from offset 2*code-2: code 1 gives
// "X " and code 9, at offset 16, gives "FN".
std::string porosityTypeLetters(int code) {
    static const std::string letters = "X O V P M O F E FN";
    return code >= 1 && code <= 9 ? letters.substr(static_cast<std::size_t>(2 * code - 2), 2) : std::string();
}

std::string sneiderText(int code) {
    return code >= 1 && code <= static_cast<int>(kSneiderLabels.size())
               ? std::string(kSneiderLabels[static_cast<std::size_t>(code - 1)])
               : std::string();
}

// Each rule runs along the paper from 0 to 1.5 inches at an across position past Y0. The tables
// pair a rule's position with where its title is written, so a title sits between its own rule and
// the next.
void drawTitleBand(PrintCanvas& cv, double Y0, bool lowPorosity) {
    cv.lineWidth = 1;
    cv.lineStyle = LineStyle::Solid;
    cv.color = kBlack;
    auto rule = [&](double at) { cv.line(0, Y0 + at, 1.5, Y0 + at); };
    auto title = [&](double x, double at, const char* text) { cv.writeAt(x, Y0 + at, text, 0); };
    rule(0);
    title(0.25, 0.75, "DATATRACK 1");
    struct Title {
        double line;
        double at;
        const char* text;
    };
    static const Title titles[] = {
        {1.5, 1.5, "SLIDE/ROTATE"}, {1.6, 1.65, "DEPTH"}, {1.8, 4.0, "DATATRACK 2"}, {6.25, 6.5, "POROSITY"}};
    for (const Title& t : titles) {
        rule(t.line);
        title(0.25, t.at, t.text);
    }
    // The label at the porosity track's top end depends on the low-porosity option.
    title(1.3, 6.25, lowPorosity ? ">12" : ">24");
    title(1.4, 6.77, "0");
    rule(6.875);
    title(0.25, 7.2, "GRAIN SIZE");
    title(1.4, 6.937, "S");
    title(1.3, 7.47, "VC");
    rule(6.9375);
    static const Title right[] = {
        {7.57, 7.57, "ROUNDNESS"}, {7.6875, 7.6875, "SORTING"}, {7.8125, 7.8125, "SNEIDER"}};
    for (const Title& t : right) {
        rule(t.line);
        title(0.25, t.at, t.text);
    }
    rule(7.9375);
}

// Rules run from X to 0.02 inch past the page length. Their cell sizes match the cells filled by
// drawCodeColumns: 0.125 inch for porosity and 0.625/6 inch for grain size. The function ends at
// width 1, solid, for later drawing.
void drawPageFrame(PrintCanvas& cv, double Y0, double X, double pageLength) {
    cv.color = kBlack;
    const double end = pageLength + 0.02;
    for (int k = 0; k <= 10; ++k) {
        const bool edge = k == 0 || k == 10;
        along(cv, X, end, Y0 + 0.15 * k, edge ? 2 : 1, edge ? LineStyle::Solid : LineStyle::Dot);
    }
    along(cv, X, end, Y0 + tracks::kDepth, 3, LineStyle::Solid);
    along(cv, X, end, Y0 + tracks::kDataTrack2, 3, LineStyle::Solid);
    for (int k = 0; k <= 10; ++k)
        along(cv, X, end, Y0 + tracks::kDataTrack2 + 0.445 * k, 3, LineStyle::Solid);
    for (int k = 0; k <= 5; ++k) {
        const bool edge = k == 0 || k == 5;
        along(cv, X, end, Y0 + tracks::kPorosity + 0.125 * k, edge ? 2 : 1,
              edge ? LineStyle::Solid : LineStyle::Dot);
    }
    for (int k = 0; k <= 6; ++k) {
        const bool edge = k == 0 || k == 6;
        along(cv, X, end, Y0 + tracks::kGrainSize + k * 0.625 / 6, edge ? 2 : 1,
              edge ? LineStyle::Solid : LineStyle::Dot);
    }
    for (double y : {tracks::kSorting, tracks::kRockIndex, tracks::kEnd})
        along(cv, X, end, Y0 + y, 2, LineStyle::Solid);
    cv.lineWidth = 1;
    cv.lineStyle = LineStyle::Solid;
}

// Depth is taken to tenths by rounding, so 45.0 gives 450: a multiple of 50, drawn solid at width
// 2 with an extra line through data track 2. 50.0 gives 500, width 4. 47.3 gives 473, a thin
// dotted line.
void drawDepthGrid(PrintCanvas& cv, double Y0, double X, double d) {
    cv.color = kBlack;
    const long long tenths = static_cast<long long>(std::floor(d * 10 + 0.5));
    int width = 1;
    LineStyle style = LineStyle::Dot;
    if (tenths % 50 == 0) {
        across(cv, X, Y0 + tracks::kDataTrack2, Y0 + tracks::kPorosity, 2, LineStyle::Solid);
        width = tenths % 500 == 0 ? 4 : 2;
        style = LineStyle::Solid;
    }
    across(cv, X, Y0, Y0 + tracks::kTrack1Width, width, style);
    across(cv, X, Y0 + tracks::kPorosity, Y0 + tracks::kPorosityEnd, width, style);
    across(cv, X, Y0 + tracks::kGrainSize, Y0 + tracks::kGrainSizeEnd, width, style);
    cv.lineWidth = 1;
    cv.lineStyle = LineStyle::Solid;
}

void drawCodeColumns(PrintCanvas& cv, const DepthRecord& r, double Y0, double X, double c) {
    const int xPx = static_cast<int>(std::trunc(X * cv.dpiX()));
    cv.color = kBlack;
    if (std::string t = roundnessLetter(r.Roundness); !t.empty())
        cv.WriteToPrinter(xPx, static_cast<int>(std::trunc((Y0 + 7.58) * cv.dpiY())), t, 0);
    if (std::string t = sortingLetter(r.Sorting); !t.empty())
        cv.WriteToPrinter(xPx, static_cast<int>(std::trunc((Y0 + 7.69) * cv.dpiY())), t, 0);
    // Bit k-1 fills cell k, counted back from the track's end, so a value of 5 fills cells 1 and
    // 3.
    for (int k = 1; k <= 5; ++k)
        if (r.PercentPorosity & (1 << (k - 1)))
            cv.fillBox(X, Y0 + tracks::kPorosityEnd - (k - 1) * 0.125, X + c,
                       Y0 + tracks::kPorosityEnd - k * 0.125, kCellGray);
    const double cell = 0.625 / 6;
    for (int k = 1; k <= 6; ++k)
        if (r.GrainSize & (1 << (k - 1)))
            cv.fillBox(X, Y0 + tracks::kGrainSizeEnd - (k - 1) * cell, X + c,
                       Y0 + tracks::kGrainSizeEnd - k * cell, kCellGray);
    if (std::string t = sneiderText(r.SneiderIndex); !t.empty())
        cv.WriteToPrinter(roundToInt(X * cv.dpiX()), roundToInt((Y0 + 7.82) * cv.dpiY()), t, 2);
}

// Unlike X, tvdMid is already in device units, so only the 3.75-step offset is scaled by dpiY.
void drawPorosityType(PrintCanvas& cv, int code, double X, double tvdMid, double c) {
    const std::string t = porosityTypeLetters(code);
    if (t.empty())
        return;
    cv.color = kBlack;
    cv.WriteToPrinter(static_cast<int>(std::trunc(X * cv.dpiX())), roundToInt(tvdMid - 3.75 * c * cv.dpiY()),
                      t, 0);
}

// m is in inches across the paper; the sign is centered half a step along and 2.5 steps before m,
// with a radius of c/3.3.
void drawOilStain(PrintCanvas& cv, int code, double X, double m, double c) {
    cv.lineWidth = 1;
    drawOilStainSign(cv, code, X + c / 2, m - 2.5 * c, c / 3.3);
}

void drawOilStainSign(PrintCanvas& cv, int code, double cx, double cy, double r) {
    // The two constants are close to 3π/2 and π/2 radians. Code 1 draws an arc, 2 an open circle,
    // 3 a filled circle with a white arc over half of it, 4 a filled circle; any other code draws
    // nothing. Fill settings are reset after use.
    constexpr double kDown = 4.71225, kUp = 1.57075;
    cv.lineStyle = LineStyle::Solid;
    cv.color = kBlack;
    switch (code) {
    case 1:
        cv.arc(cx, cy, r, -kDown, -kUp);
        break;
    case 2:
        cv.circle(cx, cy, r);
        break;
    case 3:
        cv.fillSolid = true;
        cv.fillColor = kBlack;
        cv.circle(cx, cy, r);
        cv.fillColor = kWhite;
        cv.arc(cx, cy, r, -kUp, -kDown);
        cv.fillSolid = false;
        break;
    case 4:
        cv.fillSolid = true;
        cv.fillColor = kBlack;
        cv.circle(cx, cy, r);
        cv.fillSolid = false;
        break;
    default:
        break;
    }
}

// After cleaning, only text that starts with '-' is shown.
std::string shownDepthText(std::string_view stored) {
    std::string text = CleanText(stored);
    return !text.empty() && text[0] == '-' ? text : std::string();
}

// Returns tenths of a step: '0' to '9' give 0 to 9, 'A' gives 10, anything else 0.
int slideDigit(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    return ch == 'A' ? 10 : 0;
}

void drawTopMark(PrintCanvas& cv, std::string_view mark, double Y0, double X, double c) {
    if (mark.empty())
        return;
    const double savedWidth = cv.lineWidth;
    const LineStyle savedStyle = cv.lineStyle;
    const double e = X + c, B = Y0 + tracks::kSlideRotate, u = 0.1;
    cv.color = kBlack;
    if (mark[0] == 'N' || mark[0] == 'R') {
        cv.lineWidth = 2;
        cv.lineStyle = LineStyle::Solid;
        cv.line(e, B, e - u, B + u);
        cv.line(e - u / 3, B, e - u, B + 2 * u / 3);
        if (mark[0] == 'N') {
            cv.line(e - u, B + 2 * u / 3, e - u, B + u / 3);
            cv.line(e, B + u / 3, e - 2 * u / 3, B + u);
            cv.line(e, B + u / 3, e, B + 2 * u / 3);
        } else {
            cv.line(e - u / 3, B, e - 2 * u / 3, B);
            cv.line(e, B + u / 3, e - 2 * u / 3, B + u);
            cv.line(e - 2 * u / 3, B + u, e - u / 3, B + u);
        }
    } else if (mark[0] == 'S') {
        const int start = mark.size() > 1 ? slideDigit(mark[1]) : 0;
        const int length = mark.size() > 2 ? slideDigit(mark[2]) : 0;
        if (length > 0)
            cv.fillBox(X + start * c / 10, B, X + (start + length) * c / 10, B + u, kCellGray);
    }
    cv.lineWidth = savedWidth;
    cv.lineStyle = savedStyle;
}

void drawBottomMark(PrintCanvas& cv, std::string_view mark, double Y0, double X, double c) {
    if (mark.empty() || (mark[0] != 'M' && mark[0] != 'P'))
        return;
    cv.color = kBlack;
    const double mid = X + c / 2, border = Y0 + tracks::kDataTrack2;
    // Lines along the paper grow by 0.005 inch on each side and move the same distance off the
    // border, until half their length passes c/2; together they form a wedge with its tip on the
    // data track 2 border.
    for (int k = 0;; ++k) {
        const double t = k * 0.005;
        if (t > c / 2 + 1e-9)
            break;
        cv.line(mid - t, border + t, mid + t, border + t);
    }
    if (mark[0] == 'P')
        cv.line(mid, Y0 + 2.1, mid, border);
}

// Points are c times a factor for the font band, times 72, times the square root of print scale
// over display scale. With c = 0.1, f = 10 and equal scales this gives about 6.75. A size outside
// 6 to 16 returns nothing, and the caller keeps the font's current size.
std::optional<double> textRecordSize(int f, double c, int displayScale, int printScale) {
    const double factor = displayScale > 0 ? std::sqrt(static_cast<double>(printScale) / displayScale) : 1.0;
    if (f >= 6 && f <= 8)
        return c * 0.683 * 72 * factor;
    if (f >= 9 && f <= 12)
        return c * 0.937 * 72 * factor;
    if (f >= 13 && f <= 16)
        return c * 1.194 * 72 * factor;
    return std::nullopt;
}

AlignedText engineeringText(std::string_view stored) {
    AlignedText t;
    std::string_view body = stored;
    // A leading ".R" or ".L" sets the alignment and is stripped, so ".RTop" is cleaned as "Top"
    // and aligned right; other text keeps the default alignment.
    if (stored.size() >= 2 && stored[0] == '.' && (stored[1] == 'L' || stored[1] == 'R')) {
        t.align = stored[1] == 'R' ? TextAlign::Right : TextAlign::Left;
        body = stored.substr(2);
    }
    t.text = CleanText(body);
    return t;
}

} // namespace zel::print
