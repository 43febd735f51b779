#include "printing/StrokeBatch.h"

#include <gtest/gtest.h>

namespace zel::print {
namespace {

using Lines = std::vector<std::vector<Point>>;

const Pen kSolid{kBlack, 1, LineStyle::Solid};

TEST(StrokeBatch, StrokesThatContinueOneAnotherBecomeOnePolyline) {
    StrokeBatch b;
    b.add({0, 0}, {10, 5}, kSolid);
    b.add({10, 5}, {20, 0}, kSolid);
    b.add({20, 0}, {30, 7}, kSolid);
    b.add({50, 50}, {60, 60}, kSolid); // starts elsewhere: a polyline of its own
    EXPECT_EQ(b.polylines(), (Lines{{{0, 0}, {10, 5}, {20, 0}, {30, 7}}, {{50, 50}, {60, 60}}}));
    EXPECT_EQ(b.points(), 6u);
}

TEST(StrokeBatch, PassesDrawnInTurnEachContinueTheirOwnPolyline) {
    // A thick curve: for every point, five passes one pixel apart.
    StrokeBatch b;
    for (int p = 0; p < 3; ++p)
        for (int k = 0; k < 5; ++k)
            b.add({10.0 * p + k, 2.0 * p + k}, {10.0 * (p + 1) + k, 2.0 * (p + 1) + k}, kSolid);
    ASSERT_EQ(b.polylines().size(), 5u);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(b.polylines()[k],
                  (std::vector<Point>{
                      {0.0 + k, 0.0 + k}, {10.0 + k, 2.0 + k}, {20.0 + k, 4.0 + k}, {30.0 + k, 6.0 + k}}))
            << "pass " << k;
}

TEST(StrokeBatch, DashedStrokesStrokesOfNoLengthAndDotsStaySeparate) {
    // A dash pattern starts again with every stroke, so dashed strokes are never joined.
    StrokeBatch dashed;
    const Pen dash{kBlack, 1, LineStyle::Dash};
    dashed.add({0, 0}, {10, 0}, dash);
    dashed.add({10, 0}, {20, 0}, dash);
    EXPECT_EQ(dashed.polylines(), (Lines{{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}}));

    StrokeBatch b;
    b.add({5, 5}, {5, 5}, kSolid);                // no length: its caps make it a dot
    b.add({5, 5}, {9, 9}, kSolid);                // does not extend the dot
    b.addDot({9, 9}, kSolid);                     // a dot after a stroke ending there
    b.add({9, 9 + kDotLength}, {12, 12}, kSolid); // nothing continues a dot either
    EXPECT_EQ(b.polylines(), (Lines{{{5, 5}, {5, 5}},
                                    {{5, 5}, {9, 9}},
                                    {{9, 9}, {9, 9 + kDotLength}},
                                    {{9, 9 + kDotLength}, {12, 12}}}));
}

TEST(StrokeBatch, OnlyStrokesOfTheBatchsPenAreAccepted) {
    StrokeBatch b;
    EXPECT_TRUE(b.accepts(kSolid));
    EXPECT_TRUE(b.empty());
    b.add({0, 0}, {1, 1}, kSolid);
    EXPECT_TRUE(b.accepts(kSolid));
    EXPECT_FALSE(b.accepts({kBlack, 2, LineStyle::Solid}));
    EXPECT_FALSE(b.accepts({rgb(255, 0, 0), 1, LineStyle::Solid}));
    EXPECT_FALSE(b.accepts({kBlack, 1, LineStyle::Dot}));
    b.clear();
    EXPECT_TRUE(b.empty());
    EXPECT_TRUE(b.polylines().empty());
    EXPECT_TRUE(b.accepts({kBlack, 2, LineStyle::Solid}));
    b.add({0, 0}, {1, 1}, {kBlack, 2, LineStyle::Solid});
    EXPECT_EQ(b.pen(), (Pen{kBlack, 2, LineStyle::Solid}));
}

TEST(StrokeBatch, RepeatsOfAPolylineMovedByAnOffsetAreFound) {
    StrokeBatch b;
    const std::vector<Point> shape = {{0, 0}, {3, 1}, {6, -2}, {9, 4}};
    auto addMoved = [&](const std::vector<Point>& s, double dx, double dy) {
        for (std::size_t i = 1; i < s.size(); ++i)
            b.add({s[i - 1].x + dx, s[i - 1].y + dy}, {s[i].x + dx, s[i].y + dy}, kSolid);
    };
    addMoved(shape, 100, 50);                                // 0: the first
    addMoved(shape, 101, 51);                                // 1: moved by (1, 1)
    addMoved(shape, 102 + 5e-8, 52 - 5e-8);                  // 2: moved by (2, 2) within the tolerance
    addMoved({{0, 0}, {3, 1}, {6, -2}, {9, 4.01}}, 103, 53); // 3: another shape
    addMoved({{0, 0}, {3, 1}, {6, -2}}, 300, 300);           // 4: fewer points
    addMoved({{0, 0}, {3, 1}, {6, -2}}, 301, 301);           // 5: a repeat too short to count
    ASSERT_EQ(b.polylines().size(), 6u);

    const auto copies = b.copies(4, 1e-7);
    ASSERT_EQ(copies.size(), 6u);
    EXPECT_FALSE(copies[0]);
    ASSERT_TRUE(copies[1]);
    EXPECT_EQ(copies[1]->of, 0u);
    EXPECT_NEAR(copies[1]->offset.x, 1, 1e-9);
    EXPECT_NEAR(copies[1]->offset.y, 1, 1e-9);
    ASSERT_TRUE(copies[2]);
    EXPECT_EQ(copies[2]->of, 0u);
    EXPECT_FALSE(copies[3]) << "a different shape";
    EXPECT_FALSE(copies[4]);
    EXPECT_FALSE(copies[5]) << "below the fewest points";
    // With a fewer-points limit the short one repeats the one before it.
    const auto shortOnes = b.copies(3, 1e-7);
    ASSERT_TRUE(shortOnes[5]);
    EXPECT_EQ(shortOnes[5]->of, 4u);
}

TEST(StrokeBatch, ARepeatInPlaceIsNoCopy) {
    StrokeBatch b;
    for (int twice = 0; twice < 2; ++twice) {
        b.add({0, 0}, {1, 5}, {kBlack, 1, LineStyle::Dash});
        b.add({1, 5}, {2, 0}, {kBlack, 1, LineStyle::Dash});
    }
    b.clear();
    const std::vector<Point> shape = {{0, 0}, {1, 5}, {2, 0}, {3, 5}};
    for (int twice = 0; twice < 2; ++twice)
        for (std::size_t i = 1; i < shape.size(); ++i)
            b.add(shape[i - 1], shape[i], kSolid);
    // The second drawing continues nothing (the first ends at (3, 5)), so it is its own polyline,
    // drawn as it is rather than as a copy moved by nothing.
    ASSERT_EQ(b.polylines().size(), 2u);
    EXPECT_FALSE(b.copies(4, 1e-7)[1]);
}

} // namespace
} // namespace zel::print
