#include "view/render/qt/RenderImage.h"

#include <gtest/gtest.h>

#include "view/render/tests/RenderFixture.h"

namespace zel::render {
namespace {

using testing::FakeBitmaps;
using testing::TestWell;

bool black(const QImage& img, int x, int y) {
    return (img.pixel(x, y) & 0xFFFFFF) == 0;
}

TEST(RenderLogImage, SlideMarksInTheTopMarkRow) {
    TestWell w;
    DepthRecord full, right;
    full.TopMark.set("S0A");
    right.TopMark.set("S55");
    w.records({{2, full}, {5, right}});
    FakeBitmaps bitmaps;
    RenderResources resources;
    LogPaintState state;
    QImage img = renderLogImage(w.frame(), bitmaps.lookup(), resources, state);
    ASSERT_EQ(img.width(), 307);
    ASSERT_EQ(img.height(), 661);
    // S0A fills the whole row of step 2: x 30 to 45, y 150 to 160.
    for (int x = 30; x <= 45; ++x)
        for (int y = 150; y <= 160; ++y)
            ASSERT_TRUE(black(img, x, y)) << x << "," << y;
    EXPECT_FALSE(black(img, 29, 155));
    EXPECT_FALSE(black(img, 46, 155));
    EXPECT_FALSE(black(img, 35, 149));
    // S55 only its right half: x 83 to 90.
    for (int x = 75; x <= 82; ++x)
        EXPECT_FALSE(black(img, x, 155)) << x;
    for (int x = 83; x <= 90; ++x)
        EXPECT_TRUE(black(img, x, 155)) << x;
}

TEST(RenderLogImage, LithologyPatternAlongThePath) {
    TestWell w;
    w.curve(4, ".TVD", 2, "TVD", "m");
    w.interval(4, 1, "1000", "1100", "1100-1000");
    w.constant(".TVD", 1050); // the path at y = 330
    DepthRecord r;
    r.LithUpper = 20;
    w.records({{3, r}});
    FakeBitmaps bitmaps;
    RenderResources resources;
    LogPaintState state;
    QImage img = renderLogImage(w.frame(), bitmaps.lookup(), resources, state);
    const QRgb pattern = qRgb(100, 0, 0) & 0xFFFFFF; // the stand-in bitmap of code 20
    EXPECT_EQ(img.pixel(50, 310) & 0xFFFFFF, pattern);
    EXPECT_EQ(img.pixel(50, 306) & 0xFFFFFF, pattern);
    EXPECT_NE(img.pixel(50, 302) & 0xFFFFFF, pattern); // clipped to 25 pixels above the path
    EXPECT_NE(img.pixel(50, 340) & 0xFFFFFF, pattern); // below the path: the lower code is empty
    EXPECT_NE(img.pixel(65, 310) & 0xFFFFFF, pattern); // the next step has no lithology
    EXPECT_TRUE(black(img, 100, 330));                 // the path itself
}

} // namespace
} // namespace zel::render
