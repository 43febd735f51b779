#include "printing/LogLayout.h"

#include <gtest/gtest.h>

#include "printing/RecordingPrintSurface.h"
#include "session/numbers/NumberParsing.h"
#include "session/numbers/Rounding.h"
#include "wellstore/TextHelpers.h"

namespace zel::print {
namespace {

TEST(StepLength, ByUnitsDisplayScaleAndPrintScale) {
    struct Case {
        const char* units;
        int display, print;
        double c;
    } cases[] = {
        {"meter", 240, 240, 0.164042},
        {"meter", 48, 48, 0.164042},
        {"meter", 1200, 1200, 0.164042},
        {"meter", 600, 600, 0.13123},
        {"feet", 48, 48, 0.25},
        {"feet", 240, 240, 0.1},
        {"feet", 600, 600, 0.1},
        // A print scale that shrinks the log stretches the step by display / print.
        {"meter", 240, 1200, 0.164042 * 240 / 1200}, // 0.0328 inch
        {"meter", 240, 480, 0.164042 / 2},
        {"meter", 600, 200, 0.13123}, // a ratio of 3 is not below 3
        {"meter", 600, 240, 0.13123 * 600 / 240},
        // A ratio of 3 or more prints at the display scale.
        {"meter", 240, 48, 0.164042},
        {"feet", 1200, 200, 0.1},
        {"feet", 600, 500, 0.1 * 600 / 500},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(stepLength(c.units, c.display, c.print), c.c, 1e-9)
            << c.units << " 1:" << c.display << " printed 1:" << c.print;
    }
    EXPECT_NEAR(stepLength("meter", 240, 1200), 0.0328, 1e-4);
}

TEST(TrackOrigin, IsThePaperHeightLess835) {
    EXPECT_NEAR(trackOrigin(8.5), 0.15, 1e-12);
    EXPECT_NEAR(trackOrigin(11), 2.65, 1e-12);
}

TEST(PrintRange, ClampsToTheWellAndFindsTheFirstRecord) {
    struct Case {
        const char* from;
        const char* to;
        double F, T2;
        std::int64_t record;
    } cases[] = {
        {"1200", "1300", 1200, 1300, 1},     {"1203.4", "1300", 1203.4, 1300, 4}, // not snapped to the grid
        {"1203.5", "1300", 1203.5, 1300, 4}, // 4.5 records: halves to the even one
        {"1204.5", "1300", 1204.5, 1300, 6}, // 5.5 gives 6
        {"900", "5000", 1200, 1400, 1},      // outside the well: the whole well
        {"1500", "5000", 1399, 1400, 200},   // From beyond the bottom: the last two steps
        {"1200", "800", 1200, 1201, 1},      // To above the top: the first two steps
        {"abc", "", 1200, 1201, 1},          // no number reads as 0
        {" 1300x", "1290", 1300, 1290, 101}, // reversed: the single step at From
    };
    for (const Case& c : cases) {
        // The boxes are read as the dialog reads them.
        const PrintRange r = printRange(leadingNumber(c.from), leadingNumber(c.to), 1200, 1400, 1);
        EXPECT_NEAR(r.from, c.F, 1e-9) << c.from;
        EXPECT_NEAR(r.to, c.T2, 1e-9) << c.to;
        EXPECT_EQ(r.firstRecord, c.record) << c.from;
    }
}

TEST(PageRules, RecordsAfterABreakGoBackEleven) {
    EXPECT_EQ(recordAfterBreak(50), 39);
    EXPECT_EQ(recordAfterBreak(12), 1);
    EXPECT_EQ(recordAfterBreak(11), 1);
    EXPECT_EQ(recordAfterBreak(1), 1);
}

TEST(PageRules, HeaderContinuesShiftedByThePageOrItsUsableLength) {
    // Continuous 11-inch paper: a header ending at 11 or beyond moves up one page.
    EXPECT_EQ(nextHeaderPosition(11.0, 1.9, 11, false, 0), std::optional<double>(1.9 - 11));
    EXPECT_EQ(nextHeaderPosition(10.99, 1.9, 11, false, 0), std::nullopt);
    // Cut sheet with 0.57 margins: sections ending at 9.86 or beyond continue, shifted by 9.86.
    auto cut = nextHeaderPosition(9.86, 1.9, 11, true, 0.57);
    ASSERT_TRUE(cut);
    EXPECT_NEAR(*cut, 1.9 - 9.86, 1e-9);
    EXPECT_EQ(nextHeaderPosition(9.85, 1.9, 11, true, 0.57), std::nullopt);
}

TEST(PageRules, AnOddNumberOfPrintedPagesGetsOneBlankSheet) {
    struct Case {
        int pages, blank;
    } cases[] = {{1, 1}, {2, 0}, {3, 1}, {4, 0}, {27, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(blankPagesBeforeEnd(c.pages), c.blank) << c.pages;
}

TEST(PageRules, TheTracksMoveUpWhereThePrintersMarginsWouldCutThemOff) {
    struct Case {
        double shortSide, margin;
        std::optional<double> Y0;
    } cases[] = {
        {8.5, 0, 0.15},                 // as on continuous paper: the short side less 8.35
        {8.5, 0.1, 0.15},               // 8.3 inches across still hold the tracks below 0.15
        {8.5, 0.25, 8.0 - kBodyAcross}, // cut-sheet letter: 8 inches across
        {9.0, 0.1, 0.65},
        {9.0, 0.25, 8.5 - kBodyAcross},
        {8.5, 0.3, std::nullopt}, // 7.9 inches cannot hold them
    };
    for (const Case& c : cases) {
        RecordingPrintSurface page(c.shortSide, 11, 600, c.margin);
        page.setOrientation(Orientation::Landscape);
        const std::optional<double> Y0 = bodyTrackOrigin(page.geometry());
        ASSERT_EQ(Y0.has_value(), c.Y0.has_value()) << c.shortSide << " " << c.margin;
        if (Y0) {
            EXPECT_NEAR(*Y0, *c.Y0, 1e-9) << c.shortSide << " " << c.margin;
        }
    }
}

TEST(PageRules, CutSheetMarginIsAtLeast057WhenThePrinterHasOne) {
    struct Case {
        double offset, margin;
    } cases[] = {{0, 0}, {0.3, 0.57}, {0.57, 0.57}, {0.75, 0.75}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(cutSheetMarginFor(c.offset), c.margin) << c.offset;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double v, r;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {1209.5, 1210}, {1210.5, 1210}, {1214.5, 1214}, {0.4999, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(roundHalfEven(c.v), c.r) << c.v;
    EXPECT_EQ(numberText(1200), " 1200");
    EXPECT_EQ(numberText(0.5), " .5");
    EXPECT_EQ(numberText(-3), "-3");
    EXPECT_EQ(numberTextTrimmed(1203.4), "1203.4");
}

} // namespace
} // namespace zel::print
