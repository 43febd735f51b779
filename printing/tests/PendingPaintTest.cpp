/*
 * Tests how PendingPaint holds back paint: boxes gather into runs of one color and strokes of one
 * pen join into polylines, each run ending when the other kind arrives. takesFill says whether a
 * box may go before the pending strokes: it refuses any box that comes within the pen's width plus
 * the gap of their ink, and accepts every box when no strokes are pending. takesStroke accepts
 * only the pending pen, or any pen while only boxes wait. clear empties everything, and endGroup
 * stops the next stroke from continuing a polyline.
 */
#include "printing/PendingPaint.h"

#include <gtest/gtest.h>

namespace zel::print {
namespace {

// The two pens differ only in width, so any change in a result comes from the width alone.
const Pen kThin{kBlack, 1, LineStyle::Solid};
const Pen kWide{kBlack, 4, LineStyle::Solid};
const Color kSand = rgb(250, 131, 17);

TEST(PendingPaint, ABoxGoesBeforePendingStrokesOnlyWhenItStaysApartFromTheirInk) {
    // Strokes from (100, 100) to (200, 100); their ink reaches the pen's width around them, and
    // a box must keep the gap beyond that.
    struct Case {
        const char* what;
        Pen pen;
        Box box;
        bool takes;
    };
    // With gap 6, a thin pen's ink ends at y 101 and the gap at 107, so 106.5 is refused and 107.5
    // accepted; a wide pen pushes the limit to 104 + 6 = 110.
    const Case cases[] = {
        {"far below", kThin, {{100, 120}, {200, 140}}, true},
        {"far above, corners given bottom-up", kThin, {{200, 80}, {100, 60}}, true},
        {"far to the left", kThin, {{0, 90}, {80, 110}}, true},
        {"far to the right", kThin, {{220, 90}, {300, 110}}, true},
        {"covering the strokes", kThin, {{90, 90}, {210, 110}}, false},
        {"just within the gap below", kThin, {{100, 106.5}, {200, 140}}, false},
        {"just beyond the gap below", kThin, {{100, 107.5}, {200, 140}}, true},
        {"beyond the gap of a thin pen, within that of a wide one", kWide, {{100, 107.5}, {200, 140}}, false},
        {"touching the end of the strokes", kThin, {{205, 95}, {300, 105}}, false},
    };
    for (const Case& c : cases) {
        PendingPaint p;
        p.setGap(6);
        // The second stroke starts where the first ends, so both join into one polyline.
        p.addStroke({100, 100}, {150, 100}, c.pen);
        p.addStroke({150, 100}, {200, 100}, c.pen);
        EXPECT_EQ(p.takesFill(c.box), c.takes) << c.what;
    }
}

TEST(PendingPaint, AnyBoxIsTakenWhenNoStrokesArePending) {
    PendingPaint p;
    p.setGap(6);
    p.addFill({{0, 0}, {10, 10}}, kSand);
    EXPECT_TRUE(p.takesFill({{0, 0}, {10, 10}}));
    p.addStroke({0, 0}, {10, 10}, kThin);
    // The box overlaps the pending stroke's ink, so it is refused until clear removes the stroke.
    EXPECT_FALSE(p.takesFill({{0, 0}, {10, 10}}));
    p.clear();
    EXPECT_TRUE(p.empty());
    EXPECT_TRUE(p.takesFill({{0, 0}, {10, 10}}));
}

TEST(PendingPaint, DotsCountAsInk) {
    PendingPaint p;
    p.setGap(6);
    p.addDot({50, 50}, kWide);
    EXPECT_FALSE(p.takesFill({{40, 58}, {60, 70}})) << "within 4 + 6 of the dot";
    // The dot's ink and gap reach y 60, and this box starts at 61.
    EXPECT_TRUE(p.takesFill({{40, 61}, {60, 70}}));
}

TEST(PendingPaint, BoxesFormRunsEndedByAStrokeAndStrokesFormGroupsEndedByABox) {
    // The stencil's order: a row's background, its strokes, the next row's background, ...
    PendingPaint p;
    p.setGap(6);
    p.addFill({{0, 0}, {100, 20}}, kSand);
    p.addFill({{0, 20}, {100, 40}}, kSand); // continues the run
    p.addStroke({10, 10}, {20, 10}, kThin);
    p.addStroke({20, 10}, {30, 10}, kThin);
    ASSERT_TRUE(p.takesFill({{0, 100}, {100, 120}}));
    p.addFill({{0, 100}, {100, 120}}, kSand); // after a stroke: a run of its own
    p.addStroke({30, 10}, {40, 10}, kThin);   // after a box: continues no earlier polyline
    p.addFill({{0, 120}, {100, 140}}, kWhite);
    p.addFill({{0, 140}, {100, 160}}, kWhite);
    p.addDot({50, 150}, kThin);
    p.addFill({{0, 200}, {100, 220}}, kWhite);

    // Four runs: the two first sand boxes, the sand box after the strokes, the white pair that the
    // stroke split off, and the white box after the dot.
    ASSERT_EQ(p.fills().size(), 4u);
    EXPECT_EQ(p.fills()[0].color, kSand);
    EXPECT_EQ(p.fills()[0].boxes, (std::vector<Box>{{{0, 0}, {100, 20}}, {{0, 20}, {100, 40}}}));
    EXPECT_EQ(p.fills()[1].color, kSand);
    EXPECT_EQ(p.fills()[1].boxes, (std::vector<Box>{{{0, 100}, {100, 120}}}));
    EXPECT_EQ(p.fills()[2].color, kWhite);
    EXPECT_EQ(p.fills()[2].boxes.size(), 2u);
    EXPECT_EQ(p.fills()[3].boxes, (std::vector<Box>{{{0, 200}, {100, 220}}}));
    using Lines = std::vector<std::vector<Point>>;
    ASSERT_EQ(p.strokes().size(), 3u);
    EXPECT_EQ(p.strokes()[0].polylines(), (Lines{{{10, 10}, {20, 10}, {30, 10}}}));
    EXPECT_EQ(p.strokes()[1].polylines(), (Lines{{{30, 10}, {40, 10}}}));
    // A dot is kept as a vertical segment kDotLength long.
    EXPECT_EQ(p.strokes()[2].polylines(), (Lines{{{50, 150}, {50, 150 + kDotLength}}}));
    // The size is the six boxes plus the 3, 2 and 2 points of the three polylines.
    EXPECT_EQ(p.size(), 6u + 3u + 2u + 2u);
}

TEST(PendingPaint, AnEndedGroupIsContinuedByNoStroke) {
    PendingPaint p;
    p.addStroke({0, 0}, {10, 0}, kThin);
    p.addStroke({10, 0}, {20, 0}, kThin);
    p.endGroup(); // a box left out of the page came between
    p.addStroke({20, 0}, {30, 0}, kThin);
    ASSERT_EQ(p.strokes().size(), 2u);
    EXPECT_EQ(p.strokes()[0].polylines().size(), 1u);
    EXPECT_EQ(p.strokes()[1].polylines(), (std::vector<std::vector<Point>>{{{20, 0}, {30, 0}}}));
    EXPECT_TRUE(p.fills().empty());
}

TEST(PendingPaint, StrokesOfAnotherPenAreNotTaken) {
    PendingPaint p;
    p.addFill({{0, 0}, {10, 10}}, kSand);
    EXPECT_TRUE(p.takesStroke(kWide)) << "only boxes pending";
    p.addStroke({0, 0}, {1, 1}, kThin);
    EXPECT_TRUE(p.takesStroke(kThin));
    EXPECT_FALSE(p.takesStroke(kWide));
    // A different color or line style is refused just as a different width is.
    EXPECT_FALSE(p.takesStroke({rgb(255, 0, 0), 1, LineStyle::Solid}));
    EXPECT_FALSE(p.takesStroke({kBlack, 1, LineStyle::Dash}));
}

} // namespace
} // namespace zel::print
