// The legend at the end of the header: a sample of every lithology and symbol with its name,
// the explanations of the letters and signs of the log, the curves of the well, and the rock
// classification.
#include "catalogs/SymbolCatalog.h"
#include "printing/HeaderParts.h"
#include "printing/LogBodyColumns.h"
#include "printing/Stencils.h"
#include "session/Colors.h"
#include "session/CurveDefaults.h"

namespace zel::print {
namespace {

constexpr double kSampleStep = 0.164; // step length of the symbol samples

// Draws codes 1 to 36 as twelve rows of three. Each sample uses the same code in both halves, with
// its catalogue name 1 inch to its right.
void lithologySamples(HeaderSections& s, PrintCanvas& cv, int colorFlag) {
    s.lineAt(2.76, "LITHOLOGY SYMBOLS", 1);
    int code = 1;
    for (int row = 0; row < 12; ++row) {
        // The row advance comes before drawing because `Lithologies` takes the cursor as the
        // bottom edge of the cell.
        s.cursor += 0.35;
        for (int k = 0; k < 3; ++k, ++code) {
            const auto b = static_cast<std::uint8_t>(code);
            Lithologies(cv, b, b, colorFlag, kSampleStep, s.cursor, 0.625 + 2.3 * k);
            cv.color = kBlack;
            cv.writeAt(1.625 + 2.3 * k, s.cursor - 0.15, fullName(CatalogFamily::Lithology, code), 2);
        }
    }
    // Rows are placed by hand rather than through `line`, so the box bottom is given explicitly,
    // 0.25 beyond the last row.
    s.endWithBox(s.cursor + 0.25);
}

void accessorySamples(HeaderSections& s, PrintCanvas& cv, int colorFlag) {
    s.lineAt(2.76, "ACCESSORY SYMBOLS", 1);
    s.cursor += 0.17;
    // The 68 samples are codes 1 to 34, then 51 to 59 under STRINGERS, then 101 to 125 under
    // FOSSIL SYMBOLS: 34 + 9 + 25 = 68.
    int code = 1, cell = 0;
    // A heading adds 0.6 to the cursor around its text and starts a fresh row at cell 0.
    auto heading = [&](double x, const char* text) {
        s.cursor += 0.3;
        cv.color = kBlack;
        cv.writeAt(x, s.cursor - 0.125, text, 1);
        s.cursor += 0.3;
        cell = 0;
    };
    for (int drawn = 0; drawn < 68; ++drawn) {
        if (code == 35) {
            code = 51;
            heading(3.26, "STRINGERS");
        } else if (code == 60) {
            code = 101;
            heading(3.01, "FOSSIL SYMBOLS");
        }
        const auto b = static_cast<std::uint8_t>(code);
        // Only the first of the six accessory slots holds a code, so each cell shows one symbol.
        // Cells are 1.75 apart.
        Accesories(cv, {b, 0, 0, 0, 0, 0}, 0.825 + 1.75 * cell, s.cursor + 0.17, kSampleStep, colorFlag);
        cv.color = kBlack;
        cv.writeAt(1 + 1.75 * cell, s.cursor - 0.2, symbolFullName(b), 2);
        ++code;
        // There are four cells per row, and the cursor steps 0.17 once a row fills.
        if (++cell == 4) {
            s.cursor += 0.17;
            cell = 0;
        }
    }
    // The key to symbol counts is written at the cursor, after the last row.
    cv.writeAt(2.5, s.cursor, "1 symbol <=10%, 2 symbols 10%-20%, 3 symbols 20%-30%", 2);
    s.endWithBox(s.cursor + 0.25);
}

struct Entry {
    double x, y;
    const char* text;
};

// `M` is the top of the explanation block, and every y here is an offset from it that matches the
// label rows in `explanations`. Shapes at 5.21 sit left of their labels at 5.56; those at 6.71 sit
// left of labels at 7.01.
void otherSymbols(PrintCanvas& cv, double M) {
    cv.lineWidth = 2;
    cv.lineStyle = LineStyle::Solid;
    cv.color = kBlack;
    auto y = [M](double v) { return M + v; };
    // DST
    cv.box(5.21, y(0.3), 5.41, y(0.4));
    for (double x : {5.26, 5.31, 5.36})
        cv.point(x, y(0.35));
    // Core
    cv.fillBox(5.21, y(0.45), 5.41, y(0.5), kBlack);
    cv.box(5.21, y(0.5), 5.41, y(0.55));
    // Sidewall core
    for (int k = 0; k <= 10; ++k) {
        const double t = k * 0.01;
        cv.line(5.21 + t, y(0.65 - t / 2), 5.21 + t, y(0.65 + t / 2));
    }
    // RTF
    cv.polyline({{5.21, y(0.8)}, {5.28, y(0.765)}, {5.28, y(0.835)}, {5.21, y(0.8)}});
    cv.point(5.25, y(0.8));
    // Fault
    cv.polyline({{6.71, y(0.35)}, {6.71, y(0.4)}, {6.76, y(0.35)}});
    cv.polyline({{6.76, y(0.4)}, {6.81, y(0.35)}, {6.81, y(0.4)}});
    cv.line(6.735, y(0.4), 6.785, y(0.35));
    // Reverse fault
    cv.polyline({{6.71, y(0.55)}, {6.76, y(0.5)}, {6.71, y(0.5)}});
    cv.polyline({{6.81, y(0.55)}, {6.76, y(0.55)}, {6.81, y(0.5)}});
    cv.line(6.735, y(0.55), 6.785, y(0.5));
    // Slide and rotate
    cv.fillBox(6.71, y(0.65), 6.91, y(0.7), kBlack);
    cv.box(6.71, y(0.8), 6.91, y(0.85));
}

void explanations(PrintCanvas& cv, double M) {
    // Each entry is an x and an offset from `M`. The oil-stain rows start with spaces, leaving
    // room for the signs drawn after the text.
    static const Entry texts[] = {
        {0.56, 0.15, "POROSITY"},
        {0.10, 0.3, "ig - intergranular"},
        {0.10, 0.45, "ix - intercrystalline"},
        {0.10, 0.6, "v - vuggy"},
        {0.10, 0.75, "o - organic"},
        {1.21, 0.3, "p - pinpoint"},
        {1.21, 0.45, "f - fenestral"},
        {1.21, 0.6, "m - moldic"},
        {1.21, 0.75, "e - earthy"},
        {2.61, 0.15, "GRAIN SIZE"},
        {2.11, 0.3, "slt - silt"},
        {2.11, 0.45, "vf - very fine"},
        {2.11, 0.6, "f - fine"},
        {2.11, 0.75, "m - medium"},
        {2.86, 0.3, "c - coarse"},
        {2.86, 0.45, "vc - very coarse"},
        {4.11, 0.15, "SORTING"},
        {3.985, 0.3, "p - poorly"},
        {3.985, 0.45, "m - moderately"},
        {3.985, 0.6, "w - well"},
        {5.81, 0.15, "OTHER SYMBOLS"},
        {5.56, 0.3, "DST"},
        {5.56, 0.45, "Core"},
        {5.56, 0.6, "Sidewall Core"},
        {5.56, 0.75, "RTF"},
        {7.01, 0.3, "Fault"},
        {7.01, 0.45, "Reverse Fault"},
        {7.01, 0.65, "Slide"},
        {7.01, 0.8, "Rotate"},
        {0.51, 1.15, "OILSTAIN"},
        {0.26, 1.3, "     - dead"},
        {0.26, 1.45, "     - questionable (no fluorescence in solvent)"},
        {0.26, 1.6, "     - spotty        (fluorescence in solvent)"},
        {0.26, 1.75, "     - live"},
        {3.01, 1.15, "TEXTURE"},
        {2.71, 1.3, "C - chalky"},
        {2.71, 1.45, "cx - cryptocrystalline"},
        {2.71, 1.6, "e - earthy"},
        {2.71, 1.75, "L - lithographic"},
    };
    cv.color = kBlack;
    for (const Entry& e : texts)
        cv.writeAt(e.x, M + e.y, e.text, 2);
    otherSymbols(cv, M);
    cv.lineWidth = 1;
    // Signs for codes 1 to 4 follow the four oil-stain rows at 0.15 apart, each 0.05 past its text
    // row; code 2 lands at M + 1.5.
    for (int code = 1; code <= 4; ++code)
        drawOilStainSign(cv, code, 0.26, M + 1.3 + 0.15 * (code - 1) + 0.05, 0.05);
}

void curveLegend(PrintCanvas& cv, const PrintContext& ctx, double M) {
    cv.color = kBlack;
    cv.writeAt(5.43, M + 1.15, "CURVE LEGEND", 2);
    const WellSession& well = ctx.well;
    // Nine curve slots are laid out as three columns of three. Slot 9 is always given an empty
    // extension.
    for (int d = 1; d <= 9; ++d) {
        const std::string ext =
            d <= 8 ? well.curveExtensions[static_cast<std::size_t>(d - 1)] : std::string();
        const CurveDefinition& def = well.curveDefinitions[static_cast<std::size_t>(d - 1)];
        // Only curves with a normalized extension and `PlotCurve` at -1 are listed.
        if (normalizedExtension(ext).empty() || def.PlotCurve != -1)
            continue;
        // For example, d = 5 gives column 5.5 and row M + 1.55, the second row of the middle
        // column.
        const double offset = d <= 3 ? 4.25 : d <= 6 ? 5.5 : 6.75;
        const double row = M + 1.35 + 0.2 * ((d - 1) % 3);
        cv.color = kBlack;
        cv.writeAt(0.01 + offset, row, def.Label.str() + "(" + cleaned(def.CurveUnits) + ")", 2);
        cv.color = ctx.options.color
                       ? Colors(normalizedExtension(ext), ColorTarget::Printer, well.customColors)
                       : kBlack;
        cv.lineWidth = 1;
        // The stored line style is clamped to 0..4 before the cast.
        cv.lineStyle = static_cast<LineStyle>(std::clamp<int>(def.LineStyle, 0, 4));
        cv.line(offset + 0.875, row + 0.0625, offset + 1.125, row + 0.0625);
    }
    // Solid black is restored so later drawing does not inherit the last curve's colour or dash.
    cv.lineStyle = LineStyle::Solid;
    cv.color = kBlack;
}

} // namespace

// Four boxed blocks are drawn in turn. Once `begin` refuses one, the rest are refused too.
void printLegend(HeaderSections& s, PrintContext& ctx) {
    PrintCanvas& cv = ctx.canvas;
    const int colorFlag = ctx.colorFlag();
    if (s.begin())
        lithologySamples(s, cv, colorFlag);
    if (s.begin())
        accessorySamples(s, cv, colorFlag);
    // This block writes no lines, so its box is drawn from `start()` with a fixed height of 2.
    if (s.begin()) {
        const double M = s.start();
        explanations(cv, M);
        curveLegend(cv, ctx, M);
        cv.color = kBlack;
        cv.lineWidth = 1;
        // Fences the curve legend into the lower right quarter: from the block's bottom edge at x
        // 4.01 to M + 1, then across to the right edge.
        cv.polyline({{4.01, M + 2}, {4.01, M + 1}, {7.99, M + 1}});
        // The rock classification follows the block without a gap.
        s.endWithBox(M + 2, 0);
    }
    if (s.begin()) {
        const double M2 = s.start();
        cv.color = kBlack;
        // The text sits 0.3 short of the box's bottom edge at M2 + 0.4033.
        cv.writeAt(0.16, M2 + 0.4033 - 0.3,
                   "Sneider's rock classification  IA > 100md; IB 10 md - 100 md; IC 1 md - 10 md; ID 0.5 md "
                   "- 1 md; "
                   "II 0.07 md - 0.5 md; III < 0.07 md    md=milliDarceys",
                   2);
        s.endWithBox(M2 + 0.4033);
    }
}

} // namespace zel::print
