#include "printing/VisibleArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zel::print {
namespace {

// A page of 1000 x 800 pixels with 5 pixels of slack.
VisibleArea page() {
    VisibleArea v;
    v.setPage(1000, 800, 5);
    return v;
}

TEST(VisibleArea, DrawingIsLeftOutOnlyWhenItCannotReachThePage) {
    struct Case {
        const char* what;
        Bounds bounds;
        double reach;
        bool shows;
    };
    const Case cases[] = {
        {"inside", {10, 10, 20, 20}, 1, true},
        {"crossing the left edge", {-50, 10, 20, 10}, 1, true},
        {"wholly left, beyond slack and reach", {-50, 10, -7, 10}, 1, false},
        {"left, within the slack", {-50, 10, -4, 10}, 0, true},
        {"left, the pen's width reaching in", {-50, 10, -8, 10}, 4, true},
        {"wholly right", {1007, 10, 1200, 10}, 1, false},
        {"wholly above", {10, -30, 20, -6.5}, 1, false},
        {"wholly below", {10, 806.5, 20, 900}, 1, false},
        {"a point on the corner", {1000, 800, 1000, 800}, 0, true},
        {"spanning the whole page", {-5000, -5000, 5000, 5000}, 1, true},
    };
    const VisibleArea v = page();
    for (const Case& c : cases)
        EXPECT_EQ(v.mayShow(c.bounds, c.reach), c.shows) << c.what;
}

TEST(VisibleArea, AClipNarrowsTheAreaToItsBoxWithinThePage) {
    VisibleArea v = page();
    // A slanted band, as the lithology of one depth step is clipped.
    v.setClip({{100, 200}, {100, 300}, {140, 340}, {140, 240}});
    EXPECT_EQ(v.area(), (Bounds{100, 200, 140, 340}));
    EXPECT_TRUE(v.mayShow({120, 250, 125, 260}, 1));
    EXPECT_TRUE(v.mayShow({0, 250, 96, 250}, 1)); // within slack and reach of the clip
    EXPECT_FALSE(v.mayShow({0, 250, 90, 250}, 1));
    EXPECT_FALSE(v.mayShow({150, 250, 400, 250}, 1));
    EXPECT_FALSE(v.mayShow({120, 400, 120, 500}, 1));

    // A clip reaching past the page is seen through the page.
    v.setClip({{-100, -100}, {-100, 50}, {50, 50}, {50, -100}});
    EXPECT_EQ(v.area(), (Bounds{0, 0, 50, 50}));

    // Cleared, the whole page shows again; a new page forgets the clip too.
    v.clearClip();
    EXPECT_TRUE(v.mayShow({900, 700, 910, 710}, 1));
    v.setClip({{100, 200}, {140, 240}});
    v.setPage(1000, 800, 5);
    EXPECT_TRUE(v.mayShow({900, 700, 910, 710}, 1));
}

TEST(VisibleArea, AClipWhollyOffThePageShowsNothing) {
    VisibleArea v = page();
    v.setClip({{2000, 10}, {2100, 10}, {2100, 20}});
    EXPECT_FALSE(v.mayShow({0, 0, 1000, 800}, 1));
    EXPECT_FALSE(v.mayShow({1990, 10, 2050, 15}, 1)); // inside the clip, off the page
}

TEST(VisibleArea, BoundsWithoutNumbersAreKept) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(page().mayShow({nan, nan, nan, nan}, 1));
    EXPECT_TRUE(page().mayShow({-100, 10, nan, 10}, 1));
}

TEST(VisibleArea, BoundsOfPointsAndSegments) {
    EXPECT_EQ(boundsOf({{5, 9}, {-2, 4}, {3, 12}}), (Bounds{-2, 4, 5, 12}));
    EXPECT_EQ(boundsOf(Point{7, 1}, Point{2, 3}), (Bounds{2, 1, 7, 3}));
    EXPECT_EQ(boundsOf(std::vector<Point>{}), Bounds{});
}

} // namespace
} // namespace zel::print
