/*
 * Checks QtLogSurface, a drawing surface over a QPainter. Each test draws into a 120 × 60 white
 * RGB32 image and reads pixels back. The tests cover blitting source rectangles, clip polygons
 * that last until cleared, exact fill rectangles, text and thick lines, and culling to the part
 * being repainted.
 */
#include "view/render/qt/QtLogSurface.h"

#include <gtest/gtest.h>

namespace zel::render {
namespace {

// Each draw opens its own painter and surface and closes them on return, so the pixels can be read
// afterwards.
struct Canvas {
    Canvas() : image(120, 60, QImage::Format_RGB32) { image.fill(Qt::white); }
    template <typename Draw> void draw(Draw d) {
        QPainter p(&image);
        QtLogSurface s(p, image.width(), image.height());
        d(s);
    }
    // Masks off the alpha byte so only the colour is compared.
    QRgb at(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }
    QImage image;
};

constexpr QRgb kWhitePixel = 0xFFFFFF;

// A 75 x 10 pattern whose five 15-pixel columns have distinct colours.
Bitmap phasedPattern() {
    Bitmap b(75, 10);
    for (int x = 0; x < 75; ++x)
        b.vline(x, 0, 9, Rgb{static_cast<std::uint8_t>(40 * (x / 15)), 100, 0});
    return b;
}

TEST(QtLogSurface, BlitCopiesTheSourceRectangleOfThePattern) {
    const Bitmap pattern = phasedPattern();
    Canvas c;
    // Source x 45 starts column 3, so the copied 15 × 10 block is red 120.
    c.draw([&](QtLogSurface& s) { s.blit(30, 20, pattern, 45, 0, 15, 10); });
    for (int x = 30; x < 45; ++x)
        for (int y = 20; y < 30; ++y)
            ASSERT_EQ(c.at(x, y), qRgb(120, 100, 0) & 0xFFFFFF) << x << "," << y;
    EXPECT_EQ(c.at(29, 25), kWhitePixel);
    EXPECT_EQ(c.at(45, 25), kWhitePixel);
    EXPECT_EQ(c.at(35, 30), kWhitePixel);
}

TEST(QtLogSurface, BlitCopiesOnlyWhatTheBitmapHolds) {
    const Bitmap stringer(25, 5, Rgb{0, 0, 0});
    Canvas c;
    // A 10 × 10 area is asked for, but the bitmap is only 5 rows high, so just 10 × 5 pixels are
    // copied.
    c.draw([&](QtLogSurface& s) { s.blitCorner(10, 10, stringer, 10, 10); });
    EXPECT_EQ(c.at(10, 10), 0u);
    EXPECT_EQ(c.at(19, 14), 0u);
    EXPECT_EQ(c.at(20, 12), kWhitePixel); // 10 wide
    EXPECT_EQ(c.at(12, 15), kWhitePixel); // the bitmap is only 5 high
}

TEST(QtLogSurface, ClipPolygonLimitsDrawingUntilCleared) {
    Canvas c;
    c.draw([&](QtLogSurface& s) {
        s.setClipPolygon({{10, 10}, {10, 30}, {40, 30}, {40, 10}});
        // The colour 0x0000FF comes out as pure red, so these colour values hold red in the lowest
        // byte.
        s.fillRect(0, 0, 120, 60, 0x0000FF);
        s.clearClip();
        s.fillRect(100, 50, 5, 5, kBlack);
    });
    EXPECT_EQ(c.at(20, 20), qRgb(255, 0, 0) & 0xFFFFFF);
    EXPECT_EQ(c.at(5, 20), kWhitePixel);
    EXPECT_EQ(c.at(20, 40), kWhitePixel);
    EXPECT_EQ(c.at(60, 20), kWhitePixel);
    // After clearClip, drawing outside the old clip shows again.
    EXPECT_EQ(c.at(102, 52), 0u);
}

TEST(QtLogSurface, SlantedClipKeepsImageCopiesInside) {
    // Two steps of the lithology band along a path sloping down from y = 31: each step clips to
    // its quadrilateral, copies the tiles above the path and clears the clip.
    const Bitmap pattern(115, 10, Rgb{0, 0, 0});
    Canvas c;
    c.draw([&](QtLogSurface& s) {
        // Each quadrilateral has its top edge at y 30. Blits at y 21 and 22 reach rows 30 and 31,
        // so only those rows show inside the clip, while rows 10 and 29 stay white.
        s.setClipPolygon({{-1, 30}, {-1, 56}, {16, 57}, {16, 30}});
        for (int y : {21, 11, 1})
            s.blit(0, y, pattern, 0, 0, 15, 10);
        s.clearClip();
        s.setClipPolygon({{14, 30}, {14, 57}, {31, 59}, {31, 30}});
        for (int y : {22, 12, 2})
            s.blit(15, y, pattern, 15, 0, 15, 10);
        s.clearClip();
    });
    for (int x : {5, 20}) {
        EXPECT_EQ(c.at(x, 10), kWhitePixel) << x;
        EXPECT_EQ(c.at(x, 29), kWhitePixel) << x;
        EXPECT_EQ(c.at(x, 30), 0u) << x;
    }
}

TEST(QtLogSurface, FillRectCoversExactlyItsPixels) {
    Canvas c;
    // A 16 × 11 fill at (15, 10) covers x 15–30 and y 10–20 inclusive and nothing beyond.
    c.draw([&](QtLogSurface& s) { s.fillRect(15, 150 - 140, 16, 11, kBlack); });
    EXPECT_EQ(c.at(15, 10), 0u);
    EXPECT_EQ(c.at(30, 20), 0u);
    EXPECT_EQ(c.at(14, 15), kWhitePixel);
    EXPECT_EQ(c.at(31, 15), kWhitePixel);
    EXPECT_EQ(c.at(20, 21), kWhitePixel);
}

TEST(QtLogSurface, TextAndThickLinesLandWhereTheyAreAsked) {
    Canvas c;
    c.draw([&](QtLogSurface& s) {
        // Red text at (10, 5) in size 8 must land only inside x 10–49, y 5–19.
        s.text(10, 5, "1250", 8, 0x0000FF);
        s.polyline({{0, 45}, {119, 45}}, Pen{kBlack, 5, PenStyle::Solid});
    });
    int red = 0, elsewhere = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x) {
            // Loose thresholds let anti-aliased text pixels count as red.
            const bool isRed = qRed(c.image.pixel(x, y)) > 150 && qBlue(c.image.pixel(x, y)) < 100;
            if (!isRed)
                continue;
            if (x >= 10 && x < 50 && y >= 5 && y < 20)
                ++red;
            else
                ++elsewhere;
        }
    EXPECT_GT(red, 10);
    EXPECT_EQ(elsewhere, 0);
    // A 5-pixel pen on y 45 covers rows 43 to 47.
    for (int y = 43; y <= 47; ++y)
        EXPECT_EQ(c.at(60, y), 0u) << y;
    EXPECT_EQ(c.at(60, 40), kWhitePixel);
    EXPECT_EQ(c.at(60, 50), kWhitePixel);
}

} // namespace
} // namespace zel::render

namespace zel::render {
namespace {

// Drawing limited to the part being repainted: whatever reaches into it is drawn whole, whatever
// lies wholly outside it is left out.
TEST(QtLogSurface, CullingKeepsEverythingThatReachesTheRepaintedPart) {
    const Bitmap square(10, 10, Rgb{0, 0, 0});
    Canvas c;
    c.draw([&](QtLogSurface& s) {
        // Only x 50 to 69 is repainted.
        s.cullTo(QRect(50, 0, 20, 60));
        s.lines({{{10, 5}, {60, 5}}}, Pen{});                       // crosses into it
        s.lines({{{10, 15}, {40, 15}}}, Pen{});                     // wholly left of it
        s.blit(45, 20, square);                                     // overlaps its left edge
        s.blit(5, 20, square);                                      // outside
        s.setClipPolygon({{40, 40}, {40, 55}, {55, 55}, {55, 40}}); // reaches in
        s.fillRect(0, 40, 120, 20, kBlack);
        s.clearClip();
        // This clip lies wholly outside the repainted part, so the fill drawn inside it must not
        // show.
        s.setClipPolygon({{0, 30}, {0, 35}, {20, 35}, {20, 30}}); // outside: nothing inside it shows
        s.fillRect(0, 30, 120, 5, kBlack);
        s.clearClip();
        s.fillRect(100, 30, 5, 5, kBlack); // outside
    });
    EXPECT_EQ(c.at(12, 5), 0u) << "a line reaching in is drawn whole";
    // This line ends at x 40, left of the repainted part, so none of it is drawn.
    EXPECT_EQ(c.at(20, 15), kWhitePixel);
    EXPECT_EQ(c.at(46, 21), 0u) << "an image reaching in is drawn whole";
    EXPECT_EQ(c.at(6, 21), kWhitePixel);
    EXPECT_EQ(c.at(42, 45), 0u) << "a clip reaching in keeps its drawing";
    EXPECT_EQ(c.at(10, 32), kWhitePixel);
    EXPECT_EQ(c.at(101, 31), kWhitePixel);
}

} // namespace
} // namespace zel::render
