/*
 * Draws the bands of the log picture from the frame's record window onto a LogSurface, one
 * procedure per band, with visible step i at x = kStepPixels (15) times i. The patterned
 * backgrounds are shifted by a phase of 15 x scroll modulo 75, so their five-step pattern moves
 * with the records. The lithology, oil-stain and porosity-type bands place their drawing on the
 * well path that the curve plotting left in a CurvePlotBuffer, so they must run after it, and they
 * draw nothing when the well has no .TVD curve.
 */
#include "view/render/Columns.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "wellstore/DepthRecord.h"

namespace zel::render {

namespace {

constexpr Rgb kLineColor{0, 0, 0};
constexpr int kBandWidth = 765;   // band background copied at a full redraw
constexpr int kBandPhase = 75;    // the backgrounds repeat every five steps
constexpr int kPartialWidth = 45; // band background copied around the pointer
constexpr int kEraseRight = 800;  // right edge of the white fill of a text or symbol band

// Gives a remainder in 0..m-1 for positive m even when a is negative: positiveMod(-7, 75) = (-7 +
// 75) % 75 = 68, where a plain % would give -7.
int positiveMod(long long a, long long m) {
    return static_cast<int>(((a % m) + m) % m);
}

const DepthRecord& recordAt(const LogFrame& f, int i) {
    return f.window->at(f.firstIndex() + i);
}

// The last step drawn by the "every step" bands: the partly visible one right of the screen.
int lastStep(const LogFrame& f) {
    // The every-step loops run i up to and including this, one past visibleSteps, unless the
    // window ends sooner.
    return std::min(f.visibleSteps(), f.lastIndex() - f.firstIndex());
}

// Value of a slide-mark character: "A" counts 10, a digit its value, anything else 0.
int slideDigit(const std::string& t, std::size_t pos) {
    // Positions past the end count 0, so a bare "S" mark reads both its start and its length as 0.
    if (pos >= t.size())
        return 0;
    char c = t[pos];
    if (c == 'A' || c == 'a')
        return 10;
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

char upperChar(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

void blitSymbol(LogSurface& s, const Bitmap* bmp, int x, int y) {
    if (bmp)
        s.blitCorner(x, y, *bmp, 10, 10);
}

// Horizontal rules every 10 pixels from 0 to rows x 10 are solid at the first and last and dotted
// (every second pixel) between. Vertical rules every step are solid at multiples of 75 and dotted
// elsewhere. The 840-pixel width leaves room for a 765-pixel copy shifted by a phase of up to 60.
Bitmap bandBackground(int height, int rows) {
    Bitmap b(840, height);
    const int bottom = rows * 10;
    for (int y = 0; y <= bottom; y += 10) {
        const bool solid = y == 0 || y == bottom;
        for (int x = 0; x < b.width(); ++x)
            if (solid || x % 2 == 0)
                b.set(x, y, kLineColor);
    }
    for (int x = 0; x < b.width(); x += kStepPixels) {
        const bool solid = x % kBandPhase == 0;
        for (int y = 0; y <= bottom; ++y)
            if (solid || y % 2 == 0)
                b.set(x, y, kLineColor);
    }
    return b;
}

// A bit-set band: the background, then a black 15 x 10 block for every set bit; bit j (1 = the
// lowest) fills the row whose top is bottom - 10 j.
void bitBand(LogSurface& s, const LogFrame& f, const Bitmap& background, int flag, int pointerX, int top,
             int height, int bits, std::uint8_t DepthRecord::*field) {
    // Scroll 7 gives 105 mod 75 = 30, so the copy starts 30 pixels into the background.
    const int phase = positiveMod(kStepPixels * f.scroll, kBandPhase);
    if (flag == kWholeBand) {
        const int total = std::max(kBandWidth, f.width);
        // Copies 765 pixels at a time, advancing 750, a multiple of 75, so the pattern stays
        // continuous; width 1000 gives copies at 0 (765 wide) and 750 (250 wide).
        for (int x0 = 0;; x0 += kBandWidth - kStepPixels) {
            const int w = std::min(kBandWidth, total - x0);
            s.blit(x0, top, background, phase, 0, w, height);
            if (x0 + w >= total)
                break;
        }
    } else {
        // Covers only the steps around the pointer, shifted by the same phase so the patch matches
        // the whole-band copy.
        const int x0 = std::max(0, pointerX - kStepPixels);
        s.blit(x0, top, background, x0 + phase, 0, kPartialWidth, height);
    }
    // Percent porosity (top 480, 5 bits) gives bottom 530; a value of 5 (bits 1 and 3) fills the
    // rows starting at 520 and 500.
    const int bottom = top + 10 * bits;
    for (int i = 0; i <= lastStep(f); ++i) {
        const int value = recordAt(f, i).*field;
        for (int j = 1; j <= bits; ++j)
            if (value & (1 << (j - 1)))
                s.fillRect(kStepPixels * i, bottom - 10 * j, kStepPixels, 10, kBlack);
    }
}

bool hasTvdCurve(const LogFrame& f) {
    return f.session && f.session->slotOf(".TVD") != 0;
}

void symbolAboveRef(LogSurface& s, const LogFrame& f, const CurvePlotBuffer& plot,
                    const Bitmap* (*pick)(const SymbolBitmaps&, const DepthRecord&),
                    const SymbolBitmaps& bitmaps, int offset) {
    if (!hasTvdCurve(f))
        return;
    for (int i = 0; i <= lastStep(f); ++i) {
        const Bitmap* bmp = pick(bitmaps, recordAt(f, i));
        if (!bmp)
            continue;
        // The symbol sits offset pixels above the path and is drawn only when that y lies within
        // track 2.
        const double y = symbolReferenceY(f, plot, i) - offset;
        if (y >= kTrack2Top && y <= kTrack2Bottom)
            blitSymbol(s, bmp, kStepPixels * i + 2, static_cast<int>(std::lround(y)));
    }
}

} // namespace

SymbolBitmaps bitmapsOf(const SymbolCatalog& catalog) {
    // The lambda keeps a reference to the catalog, which must outlive the returned function.
    return [&catalog](CatalogFamily family, int code) { return catalog.bitmap(family, code); };
}

Bitmap makePercentPorBackground() {
    return bandBackground(55, 5);
}
Bitmap makeGrainsizeBackground() {
    return bandBackground(65, 6);
}

void drawGrid(LogSurface& s, const LogFrame& f, const Bitmap& grid) {
    if (grid.width() <= 0)
        return;
    const double top = f.session ? f.session->header.TopDepth : 0.0;
    const long long r = std::llround(static_cast<double>(f.scroll) + top);
    const int tile = 375;
    // r = 1003 gives 15045 mod 375 = 45, so the tiles start at -45, then 330, and so on across the
    // width.
    for (int x = -positiveMod(r * kStepPixels, tile); x < f.width; x += tile)
        s.blit(x, 0, grid);
}

void UpdateDepthColumn(LogSurface& s, const LogFrame& f, const SymbolBitmaps& bitmaps) {
    // Depth numbers every five steps, on the five-step grid.
    const double S = f.session ? f.session->step : 1.0;
    const double top = f.session ? f.session->header.TopDepth : 0.0;
    const double five = 5 * S;
    // The index of the five-step interval holding the first visible step's centre: TopDepth 1000,
    // step 5 and scroll 3 give trunc((1000 + 15 + 2.5) / 25) = 40.
    const double first = std::trunc((top + static_cast<double>(f.scroll) * S + S / 2) / five);
    const int phase = positiveMod(kStepPixels * f.scroll, kBandPhase);
    const int labels = std::max(15, f.width / kBandPhase + 1);
    for (int k = 1; k <= labels; ++k) {
        // In that example label k reads 1025, 1050 and so on, at x = 75 k - phase - 15 (15 for k =
        // 1 with phase 45).
        const long long depth = static_cast<long long>(std::trunc(first * five + k * five + 0.5));
        s.text(kBandPhase * k - phase - kStepPixels, 165, std::to_string(depth), 8, kBlack);
    }

    for (int i = 0; i <= lastStep(f); ++i) {
        const DepthRecord& r = recordAt(f, i);
        const int x = kStepPixels * i;
        const std::string top = r.TopMark.str();
        // Marks beginning NF or RF, in either case, draw top-mark symbol 1 or 2.
        if (top.size() >= 2) {
            const std::string two{upperChar(top[0]), upperChar(top[1])};
            if (two == "NF")
                blitSymbol(s, bitmaps(CatalogFamily::TopMark, 1), x, 150);
            if (two == "RF")
                blitSymbol(s, bitmaps(CatalogFamily::TopMark, 2), x, 150);
        }
        if (!top.empty() && top[0] == 'S') {
            // A slide interval: s tenths of the step from its left edge, l tenths long.
            const int from = slideDigit(top, 1), length = slideDigit(top, 2);
            // Each tenth is 1.5 pixels: "S3A" gives start 3 and length 10, so x1 = x + 5 and x2 =
            // x + 20 after rounding, a 16-pixel bar.
            const long x1 = std::lround(x + 1.5 * from), x2 = std::lround(x + 1.5 * (from + length));
            s.fillRect(static_cast<int>(x1), 150, static_cast<int>(x2 - x1 + 1), 11, kBlack);
        }
        const std::string depthText = r.DepthText.str();
        if (!depthText.empty() && depthText[0] == '-')
            s.text(x, 160, depthText, 8, kBlack);
        const std::string bottom = r.BottomMark.str();
        if (!bottom.empty()) {
            const char c = upperChar(bottom[0]);
            if (c == 'P')
                blitSymbol(s, bitmaps(CatalogFamily::BottomMark, 1), x, 180);
            if (c == 'M')
                blitSymbol(s, bitmaps(CatalogFamily::BottomMark, 2), x, 180);
        }
    }
}

void UpdateLithologyColumn(LogSurface& s, const LogFrame& f, const SymbolBitmaps& bitmaps,
                           const CurvePlotBuffer& plot, bool leftButtonHeld) {
    if (!hasTvdCurve(f))
        return;
    const int a = f.firstIndex();
    auto limit = [](double y) { return std::clamp<double>(y, kTrack2Top, kTrack2Bottom); };
    for (int i = 0; i < f.visibleSteps(); ++i) {
        const double m = plot.pathAt(i);
        if (m < kTrack2Top || m > kTrack2Bottom)
            continue;
        const float low = plot.lowAt(i), high = plot.highAt(i);
        const double next = plot.pathAt(i + 1);
        const bool scaleChanges = plot.lowAt(i + 1) != low || plot.highAt(i + 1) != high;
        // u is the path height at the step's right edge. It is the next step's path when that step
        // has one on the same scale interval, else this step's own, so the clip follows the path's
        // slope.
        const double u = scaleChanges || next == 0 ? m + 25 : next + 25;
        const double x = kStepPixels * i;
        // A four-sided clip 50 pixels tall reaches from just left of the step to just right of it,
        // clamped to track 2; the patterns and symbols below are cut to it.
        s.setClipPolygon(
            {{x - 1, limit(m - 25)}, {x - 1, limit(m + 25)}, {x + 16, limit(u)}, {x + 16, limit(u - 50)}});

        const DepthRecord& r = recordAt(f, i);
        // Depth grows downward on the track unless the scale runs the other way.
        const bool normal = !(high > low);
        const std::uint8_t above = normal ? r.LithUpper : r.LithLower;
        const std::uint8_t below = normal ? r.LithLower : r.LithUpper;
        const auto& symbolsAbove = normal ? r.SymbolsUpper : r.SymbolsLower;
        const auto& symbolsBelow = normal ? r.SymbolsLower : r.SymbolsUpper;

        // The source column is set by the step's window index modulo 5, so a pattern keeps its
        // place against the records while scrolling.
        const int sourceX = kStepPixels * ((a + i) % 5);
        auto lithology = [&](std::uint8_t code, int firstTile, int direction) {
            // Code 0 draws nothing, the delete code draws only while the left button is held, and
            // a step without a path (y 0) draws nothing.
            if (code == 0 || (code == kLithologyDelete && !leftButtonHeld) || m == 0)
                return;
            const Bitmap* bmp = bitmaps(CatalogFamily::Lithology, code);
            if (!bmp)
                return;
            // Three 10-pixel rows: above the path at m - 10, m - 20 and m - 30, below it at m, m +
            // 10 and m + 20.
            for (int t = 0; t < 3; ++t)
                s.blit(static_cast<int>(x), static_cast<int>(std::lround(m + firstTile + direction * 10 * t)),
                       *bmp, sourceX, 0, kStepPixels, 10);
        };
        lithology(above, -10, -1);
        lithology(below, 0, 1);

        auto symbol = [&](std::uint8_t byte, double y) {
            auto sc = decodeSymbolByte(byte);
            if (!sc)
                return;
            blitSymbol(s, bitmaps(sc->family, sc->code), static_cast<int>(x),
                       static_cast<int>(std::lround(y)));
        };
        for (int k = 0; k < 3; ++k) {
            symbol(symbolsAbove[static_cast<std::size_t>(k)], m - 10 * k - 10);
            symbol(symbolsBelow[static_cast<std::size_t>(k)], m + 10 * k);
        }
        s.clearClip();
    }
}

double symbolReferenceY(const LogFrame& f, const CurvePlotBuffer& plot, int i) {
    const int slot = f.session ? f.session->slotOf(".TVD") : 0;
    // Slots count from 1 and 0 means no .TVD curve, so slot - 1 indexes the definitions. GraphType
    // -1 takes the mean: paths 200 and 210 give 205.
    const bool pointToPoint =
        slot && f.session->curveDefinitions[static_cast<std::size_t>(slot - 1)].GraphType == -1;
    return pointToPoint ? (plot.pathAt(i) + plot.pathAt(i + 1)) / 2.0 : plot.pathAt(i);
}

void UpdateOilStainColumn(LogSurface& s, const LogFrame& f, const SymbolBitmaps& bitmaps,
                          const CurvePlotBuffer& plot) {
    symbolAboveRef(
        s, f, plot,
        [](const SymbolBitmaps& b, const DepthRecord& r) {
            // An oil stain of 0 means none; the symbol sits 40 pixels above the reference y.
            return r.OilStain ? b(CatalogFamily::OilStain, r.OilStain) : nullptr;
        },
        bitmaps, 40);
}

void UpdatePorosityColumn(LogSurface& s, const LogFrame& f, const SymbolBitmaps& bitmaps,
                          const CurvePlotBuffer& plot) {
    symbolAboveRef(
        s, f, plot,
        [](const SymbolBitmaps& b, const DepthRecord& r) {
            return r.PorosityType ? b(CatalogFamily::PorosityType, r.PorosityType) : nullptr;
        },
        bitmaps, 50);
}

void UpdatePercentPorosityColumn(LogSurface& s, const LogFrame& f, const Bitmap& background, int flag,
                                 int pointerX) {
    bitBand(s, f, background, flag, pointerX, 480, 51, 5, &DepthRecord::PercentPorosity);
}

void UpdateGrainsizeColumn(LogSurface& s, const LogFrame& f, const Bitmap& background, int flag,
                           int pointerX) {
    bitBand(s, f, background, flag, pointerX, 540, 61, 6, &DepthRecord::GrainSize);
}

namespace {

void eraseBand(LogSurface& s, const LogFrame& f, int top, int bottom) {
    // White from x 0 to at least 800, rows top to bottom inclusive.
    s.fillRect(0, top, std::max(kEraseRight + 1, f.width), bottom - top + 1, kWhite);
}

void symbolBand(LogSurface& s, const LogFrame& f, const SymbolBitmaps& bitmaps, CatalogFamily family,
                std::uint8_t DepthRecord::*field, int y) {
    for (int i = 0; i <= lastStep(f); ++i) {
        const int code = recordAt(f, i).*field;
        if (code)
            blitSymbol(s, bitmaps(family, code), kStepPixels * i + 5, y);
    }
}

} // namespace

void UpdateRoundnessColumn(LogSurface& s, const LogFrame& f, const SymbolBitmaps& bitmaps, int flag) {
    if (flag == kWholeBand)
        eraseBand(s, f, 601, 619);
    symbolBand(s, f, bitmaps, CatalogFamily::Roundness, &DepthRecord::Roundness, 605);
}

void UpdateSortingColumn(LogSurface& s, const LogFrame& f, const SymbolBitmaps& bitmaps, int flag) {
    if (flag == kWholeBand)
        eraseBand(s, f, 621, 639);
    symbolBand(s, f, bitmaps, CatalogFamily::Sorting, &DepthRecord::Sorting, 625);
}

void UpdateFrameWorkColumn(LogSurface& s, const LogFrame& f, int flag) {
    if (flag == kWholeBand)
        eraseBand(s, f, 641, 660);
    for (int i = 0; i <= lastStep(f); ++i) {
        const int index = recordAt(f, i).SneiderIndex;
        // SneiderIndex counts from 1; 0 and values past the label table show nothing.
        if (index < 1 || index > static_cast<int>(kSneiderLabels.size()))
            continue;
        s.text(kStepPixels * i, 642, kSneiderLabels[static_cast<std::size_t>(index - 1)], 8, kBlack);
    }
}

} // namespace zel::render
