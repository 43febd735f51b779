/*
 * Turns page geometry, well units and scales into inch positions and step lengths, clamps a
 * requested depth range to the well, and answers the page-break questions of the header and the
 * body. Each function computes only from its arguments; bodyTrackOrigin builds on printableHeight
 * and trackOrigin, and stepLength on baseStepLength.
 */
#include "printing/LogLayout.h"

#include <algorithm>

#include "session/numbers/NumberParsing.h"
#include "session/numbers/Rounding.h"
#include "wellstore/TextHelpers.h"

namespace zel::print {

double trackOrigin(double paperHeightInches) {
    return paperHeightInches - tracks::kOriginFromPaperEdge;
}

double printableWidth(const PageGeometry& g) {
    // Device pixels less the margin on both sides, divided by pixels per inch, so 2550 pixels with
    // offset 75 at 300 dpi gives 8 inches; a resolution of zero or below gives 0 instead of
    // dividing.
    return g.dpiX > 0 ? static_cast<double>(g.paperWidth - 2 * g.offsetX) / g.dpiX : 0;
}

double printableHeight(const PageGeometry& g) {
    return g.dpiY > 0 ? static_cast<double>(g.paperHeight - 2 * g.offsetY) / g.dpiY : 0;
}

double pageLength(double sheet, double printable, bool cutSheet) {
    return cutSheet ? sheet : printable;
}

std::optional<double> bodyTrackOrigin(const PageGeometry& landscape) {
    // room is the largest Y0 at which the tracks' far end still lies inside the printable height;
    // the smaller of it and the paper's usual origin is taken.
    const double room = printableHeight(landscape) - kBodyAcross;
    if (room < 0)
        return std::nullopt;
    return std::min(trackOrigin(landscape.heightInches()), room);
}

double baseStepLength(std::string_view units, int displayScale) {
    if (units == "meter")
        return displayScale == 48 || displayScale == 240 || displayScale == 1200 ? 0.164042 : 0.13123;
    return displayScale == 48 ? 0.25 : 0.1;
}

double stepLength(std::string_view units, int displayScale, int printScale) {
    const double base = baseStepLength(units, displayScale);
    if (printScale <= 0)
        return base;
    // With display 500 and print 200 the ratio is 2.5 and a 0.1 inch base becomes 0.25; print 100
    // gives ratio 5, and the base is kept.
    const double ratio = static_cast<double>(displayScale) / printScale;
    return ratio < 3 ? base * ratio : base;
}

PrintRange printRange(double from, double to, double top, double bottom, double step) {
    PrintRange r;
    double f = from;
    if (f < top)
        f = top;
    // A start below the bottom is moved one step above it, so that one step still prints.
    if (f > bottom)
        f = bottom - step;
    double t2 = to;
    if (t2 < top)
        t2 = top + step;
    if (t2 > bottom)
        t2 = bottom;
    r.from = f;
    r.to = t2;
    // Steps from the top, rounded half to even, plus one for 1-based records: top 1000, f 1012.5,
    // step 2.5 gives 6. The result is never below 1, and it is 1 when step is not positive.
    const double first = step > 0 ? roundHalfEven((f - top) / step + 1) : 1;
    r.firstRecord = std::max<std::int64_t>(1, static_cast<std::int64_t>(first));
    return r;
}

std::int64_t recordAfterBreak(std::int64_t record) {
    // Records 1 to 11 all go back to record 1; record 20 goes back to 9.
    return record < 12 ? 1 : record - 11;
}

std::optional<double> nextHeaderPosition(double end, double pagePosition, double pageLength, bool cutSheet,
                                         double cutSheetMargin) {
    // The cut sheet breaks two margins early and moves the position back by that shorter length:
    // with page 11 and margin 0.5, a pass ending at 10 moves p to p - 10.
    if (cutSheet && end >= pageLength - 2 * cutSheetMargin)
        return pagePosition - pageLength + 2 * cutSheetMargin;
    if (end >= pageLength)
        return pagePosition - pageLength;
    return std::nullopt;
}

int blankPagesBeforeEnd(int printedPages) {
    return printedPages % 2 != 0 ? 1 : 0;
}

double cutSheetMarginFor(double topOffsetInches) {
    // Zero means no margin. Any other offset, negative ones included, becomes at least 0.57, so
    // 0.25 gives 0.57 and 0.75 stays.
    if (topOffsetInches == 0)
        return 0;
    return std::max(topOffsetInches, 0.57);
}

} // namespace zel::print
