/*
 * Tests the column painters by running them on a RecordingSurface and checking the recorded calls'
 * positions, sizes, colors, texts and bitmap pointers. Each test builds a TestWell, sets records
 * at step indexes and a scroll value, and filters the recorded calls by operation. TrackWell adds
 * a curve plot buffer with the well path at y = 300, for the tracks drawn around the path. Bitmaps
 * are compared by address against those FakeBitmaps returns for a family and code.
 */
#include "view/render/Columns.h"

#include <gtest/gtest.h>

#include "view/render/RecordingSurface.h"
#include "view/render/tests/RenderFixture.h"

namespace zel::render {
namespace {

using testing::FakeBitmaps;
using testing::TestWell;

// A depth record with only its top mark set.
DepthRecord withTopMark(const char* mark) {
    DepthRecord r;
    r.TopMark.set(mark);
    return r;
}

// Worked cases: scroll 0 gives 75 - 0 - 15 = 60; scroll 7 gives 105 mod 75 = 30, so 75 - 30 - 15 =
// 30; scroll 11 gives 165 mod 75 = 15, so 45.
TEST(UpdateDepthColumn, NumbersEveryFiveStepsOnTheGrid) {
    struct Case {
        std::int64_t scroll;
        int firstX;
        const char* firstDepth;
    } cases[] = {{0, 60, "1005"}, {7, 30, "1010"}, {11, 45, "1015"}};
    for (const auto& c : cases) {
        TestWell w;
        w.scrollTo(c.scroll);
        FakeBitmaps b;
        RecordingSurface s;
        UpdateDepthColumn(s, w.frame(), b.lookup());
        // Depth numbers are the text calls at y = 165; other texts are left out.
        auto numbers = s.of(Op::Text, [](const Call& k) { return k.points[0].y == 165; });
        SCOPED_TRACE(c.scroll);
        ASSERT_EQ(numbers.size(), 15u);
        // x = 75 k - ((15 v) mod 75) - 15: with v = 7 the labels sit at 75 k - 45.
        for (int k = 1; k <= 15; ++k) {
            EXPECT_EQ(numbers[static_cast<std::size_t>(k - 1)].points[0].x,
                      75 * k - (15 * c.scroll) % 75 - 15)
                << k;
        }
        EXPECT_EQ(numbers[0].text, c.firstDepth);
        EXPECT_EQ(numbers[0].points[0].x, c.firstX);
        // Successive labels differ by 5 in depth.
        EXPECT_EQ(numbers[1].text, std::to_string(std::stoi(c.firstDepth) + 5));
    }
}

TEST(UpdateDepthColumn, SlideMarksFillTheirTenthsOfTheStep) {
    struct Case {
        const char* mark;
        int x, w; // filled columns relative to the step's left edge
    } cases[] = {{"S0A", 0, 16}, {"S55", 8, 8}, {"S37", 5, 11}, {"S20", 3, 1}};
    for (const auto& c : cases) {
        TestWell w;
        w.records({{4, withTopMark(c.mark)}});
        FakeBitmaps b;
        RecordingSurface s;
        UpdateDepthColumn(s, w.frame(), b.lookup());
        auto fills = s.of(Op::FillRect);
        SCOPED_TRACE(c.mark);
        ASSERT_EQ(fills.size(), 1u);
        // The record sits at step 4 with no scroll, whose left edge is at x = 60.
        EXPECT_EQ(fills[0].x, 60 + c.x);
        EXPECT_EQ(fills[0].w, c.w);
        EXPECT_EQ(fills[0].y, 150);
        EXPECT_EQ(fills[0].h, 11); // rows 150 to 160
        EXPECT_EQ(fills[0].color, kBlack);
    }
}

TEST(UpdateDepthColumn, MarksAndDepthTexts) {
    TestWell w;
    DepthRecord text;
    text.DepthText.set("-1234");
    DepthRecord plain;
    plain.DepthText.set("1234");
    DepthRecord prifted;
    prifted.BottomMark.set("p");
    DepthRecord marker;
    marker.BottomMark.set("M");
    // Steps 1 and 2 carry top marks and steps 5 and 6 bottom marks; steps 3 and 4 carry depth
    // texts.
    w.records(
        {{1, withTopMark("nf")}, {2, withTopMark("RF")}, {3, text}, {4, plain}, {5, prifted}, {6, marker}});
    FakeBitmaps b;
    RecordingSurface s;
    UpdateDepthColumn(s, w.frame(), b.lookup());
    auto blits = s.of(Op::Blit);
    ASSERT_EQ(blits.size(), 4u);
    struct Expect {
        int x, y;
        const Bitmap* bitmap;
    } expect[] = {{15, 150, b.get(CatalogFamily::TopMark, 1)},
                  {30, 150, b.get(CatalogFamily::TopMark, 2)},
                  {75, 180, b.get(CatalogFamily::BottomMark, 1)},
                  {90, 180, b.get(CatalogFamily::BottomMark, 2)}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(blits[i].x, expect[i].x);
        EXPECT_EQ(blits[i].y, expect[i].y);
        EXPECT_EQ(blits[i].bitmap, expect[i].bitmap);
        EXPECT_EQ(blits[i].w, 10);
        EXPECT_EQ(blits[i].h, 10);
    }
    auto texts = s.of(Op::Text, [](const Call& k) { return k.points[0].y == 160; });
    // The "-1234" text of step 3 is printed at x = 45; the plain "1234" of step 4 is not.
    ASSERT_EQ(texts.size(), 1u); // only a depth text beginning with "-" is printed
    EXPECT_EQ(texts[0].text, "-1234");
    EXPECT_EQ(texts[0].points[0], (PointF{45, 160}));
}

// The lithology track with the well path at y = 300 in every visible step.
struct TrackWell : TestWell {
    TrackWell() {
        // The plot covers the window's last index plus 9 columns; only the first 20 get a path,
        // low and high value.
        plot.reset(window.lastIndex() + 9);
        for (int c = 0; c < 20; ++c) {
            plot.pathY[static_cast<std::size_t>(c)] = 300;
            plot.low[static_cast<std::size_t>(c)] = 1500; // normal scale: H not greater than L
            plot.high[static_cast<std::size_t>(c)] = 1000;
        }
    }
    RecordingSurface lithology(bool leftButtonHeld = false) {
        RecordingSurface s;
        UpdateLithologyColumn(s, frame(), bitmaps.lookup(), plot, leftButtonHeld);
        return s;
    }
    CurvePlotBuffer plot;
    FakeBitmaps bitmaps;
};

TEST(UpdateLithologyColumn, PatternTilesAboveAndBelowThePathWithTheirPhase) {
    struct Case {
        float low, high;
        std::int64_t scroll;
        // Each case sets step 2's low and high values, the scroll and the expected source column.
        int sourceX; // 15 x ((a + i) mod 5) for visible step i = 2
    } cases[] = {{1500, 1000, 0, 30}, {1000, 1500, 0, 30}, {1500, 1000, 20, 45}};
    for (const auto& c : cases) {
        TrackWell w;
        DepthRecord r;
        r.LithUpper = 3;
        r.LithLower = 5;
        // The record is placed so it lands on visible step 2 at every scroll, hence a destination
        // x of 30.
        w.records({{static_cast<int>(c.scroll) + 2, r}});
        w.scrollTo(c.scroll);
        w.plot.low[2] = c.low;
        w.plot.high[2] = c.high;
        RecordingSurface s = w.lithology();
        auto tiles = s.of(Op::Blit);
        SCOPED_TRACE(::testing::Message() << c.low << "-" << c.high << " v " << c.scroll);
        ASSERT_EQ(tiles.size(), 6u);
        // Upper above the path unless the scale runs the other way (H greater than L).
        const bool exchanged = c.high > c.low;
        const Bitmap* above = w.bitmaps.get(CatalogFamily::Lithology, exchanged ? 5 : 3);
        const Bitmap* below = w.bitmaps.get(CatalogFamily::Lithology, exchanged ? 3 : 5);
        // Three tiles stepping up 10 pixels from 290, then three stepping down from the path at
        // 300.
        const int ys[] = {290, 280, 270, 300, 310, 320};
        for (std::size_t t = 0; t < 6; ++t) {
            EXPECT_EQ(tiles[t].x, 30);
            EXPECT_EQ(tiles[t].y, ys[t]);
            EXPECT_EQ(tiles[t].bitmap, t < 3 ? above : below);
            EXPECT_EQ(tiles[t].sx, c.sourceX);
            EXPECT_EQ(tiles[t].w, 15);
            EXPECT_EQ(tiles[t].h, 10);
            EXPECT_TRUE(tiles[t].clipped);
        }
    }
}

TEST(UpdateLithologyColumn, ErasedCodeShowsOnlyWhileTheLeftButtonIsHeld) {
    TrackWell w;
    DepthRecord r;
    r.LithUpper = 34;
    w.records({{2, r}});
    EXPECT_TRUE(w.lithology(false).of(Op::Blit).empty());
    // With only the upper code set, the held button brings three tiles, the upper half.
    EXPECT_EQ(w.lithology(true).of(Op::Blit).size(), 3u);
}

TEST(UpdateLithologyColumn, ClipQuadrilateralFollowsThePathToTheNextStep) {
    struct Case {
        float nextY, nextLow;
        double u; // right-hand centre of the band
    } cases[] = {{320, 1500, 345}, {0, 1500, 325}, {320, 1400, 325}};
    for (const auto& c : cases) {
        TrackWell w;
        w.plot.pathY[3] = c.nextY;
        w.plot.low[3] = c.nextLow;
        RecordingSurface s = w.lithology();
        auto clips = s.of(Op::SetClip);
        ASSERT_GE(clips.size(), 3u);
        SCOPED_TRACE(c.nextY);
        // The clip for step 2 spans x 29 to 46, one pixel wider than the step, with a 50-pixel
        // band on each edge.
        EXPECT_EQ(clips[2].points, (std::vector<PointF>{{29, 275}, {29, 325}, {46, c.u}, {46, c.u - 50}}));
        // Every clip set is cleared again.
        EXPECT_EQ(s.of(Op::ClearClip).size(), clips.size());
    }
    // Limited to the track.
    TrackWell w;
    w.plot.pathY[0] = 190;
    w.plot.pathY[1] = 470;
    RecordingSurface s = w.lithology();
    auto clips = s.of(Op::SetClip);
    // A path at 190 then 470 gives corners held to y 180 and 480.
    EXPECT_EQ(clips[0].points, (std::vector<PointF>{{-1, 180}, {-1, 215}, {16, 480}, {16, 445}}));
}

TEST(UpdateLithologyColumn, SymbolsInTheirSlotsBySymbolByte) {
    TrackWell w;
    DepthRecord r;
    // The test checks three bytes, 7, 52 and 104, each against one family and code; the slot is
    // the position in the array.
    r.SymbolsUpper = {7, 0, 104}; // accessory 7 nearest the path, fossil 4 in slot 2
    r.SymbolsLower = {0, 52, 0};  // stringer 2 in slot 1
    w.records({{1, r}});
    RecordingSurface s = w.lithology();
    auto blits = s.of(Op::Blit);
    ASSERT_EQ(blits.size(), 3u);
    struct Expect {
        int y;
        const Bitmap* bitmap;
    } expect[] = {{290, w.bitmaps.get(CatalogFamily::Accessory, 7)},
                  {310, w.bitmaps.get(CatalogFamily::StringerTexture, 2)},
                  {270, w.bitmaps.get(CatalogFamily::Fossil, 4)}};
    // Blits are matched in any order; upper slots 0 and 2 are at y 290 and 270, and lower slot 1
    // is at 310.
    for (const auto& e : expect) {
        bool found = false;
        for (const auto& b : blits)
            found |= b.x == 15 && b.y == e.y && b.bitmap == e.bitmap && b.w == 10 && b.h == 10;
        EXPECT_TRUE(found) << e.y;
    }
}

TEST(UpdateLithologyColumn, NothingOffTheTrackOrWithoutATvdCurve) {
    TrackWell w;
    DepthRecord r;
    r.LithUpper = 3;
    r.SymbolsUpper = {7, 0, 0};
    w.records({{2, r}});
    // A path y of 0 puts the step off the track, so nothing is blitted there.
    w.plot.pathY[2] = 0;
    EXPECT_TRUE(w.lithology().of(Op::Blit).empty());
    w.plot.pathY[2] = 300;
    // With an empty extension for curve 3 the column draws nothing at all.
    w.session.curveExtensions[3] = "";
    EXPECT_TRUE(w.lithology().calls.empty());
}

TEST(OilStainAndPorosityType, AboveTheReferenceYOfThePath) {
    struct Case {
        std::int16_t tvdGraphType;
        int oilY, porosityY;
    } cases[] = {{-1, 270, 260}, {0, 260, 250}}; // mean of 300 and 320, or 300
    for (const auto& c : cases) {
        TrackWell w;
        w.curve(4, ".TVD", 2).GraphType = c.tvdGraphType;
        w.plot.pathY[3] = 320;
        DepthRecord r;
        r.OilStain = 2;
        r.PorosityType = 5;
        w.records({{2, r}});
        RecordingSurface s;
        UpdateOilStainColumn(s, w.frame(), w.bitmaps.lookup(), w.plot);
        UpdatePorosityColumn(s, w.frame(), w.bitmaps.lookup(), w.plot);
        auto blits = s.of(Op::Blit);
        ASSERT_EQ(blits.size(), 2u);
        EXPECT_EQ(blits[0].bitmap, w.bitmaps.get(CatalogFamily::OilStain, 2));
        EXPECT_EQ(blits[0].x, 32);
        EXPECT_EQ(blits[0].y, c.oilY);
        EXPECT_EQ(blits[1].bitmap, w.bitmaps.get(CatalogFamily::PorosityType, 5));
        EXPECT_EQ(blits[1].y, c.porosityY);
    }
    // Not drawn when the symbol would leave the track.
    TrackWell w;
    // A path at 210 would push the oil symbol above the track, so no call is recorded.
    w.plot.pathY[2] = 210;
    DepthRecord r;
    r.OilStain = 1;
    w.records({{2, r}});
    RecordingSurface s;
    UpdateOilStainColumn(s, w.frame(), w.bitmaps.lookup(), w.plot);
    EXPECT_TRUE(s.calls.empty());
}

TEST(BitSetBands, BitsFillTheirRowsOverTheBackground) {
    TestWell w;
    DepthRecord r;
    // Two bits set in each value, so two black blocks are expected per band.
    r.PercentPorosity = 1 | 16;
    r.GrainSize = 1 | 32;
    w.records({{12, r}});
    w.scrollTo(7); // step 12 is visible step 5; the background phase is (15 x 7) mod 75 = 30
    const Bitmap por = makePercentPorBackground(), grain = makeGrainsizeBackground();
    RecordingSurface s;
    UpdatePercentPorosityColumn(s, w.frame(), por, kWholeBand);
    UpdateGrainsizeColumn(s, w.frame(), grain, kWholeBand);
    auto blits = s.of(Op::Blit);
    ASSERT_EQ(blits.size(), 2u);
    EXPECT_EQ((std::vector<int>{blits[0].x, blits[0].y, blits[0].sx, blits[0].w, blits[0].h}),
              (std::vector<int>{0, 480, 30, 765, 51}));
    EXPECT_EQ((std::vector<int>{blits[1].x, blits[1].y, blits[1].sx, blits[1].w, blits[1].h}),
              (std::vector<int>{0, 540, 30, 765, 61}));
    std::vector<std::pair<int, int>> blocks;
    for (const auto& f : s.of(Op::FillRect)) {
        // Blocks sit at visible step 5, x = 75, one step wide.
        EXPECT_EQ(f.x, 75);
        EXPECT_EQ(f.w, 15);
        EXPECT_EQ(f.h, 10);
        blocks.push_back({f.y, f.color});
    }
    EXPECT_EQ(blocks,
              (std::vector<std::pair<int, int>>{{520, kBlack}, {480, kBlack}, {590, kBlack}, {540, kBlack}}));

    // A redraw around the pointer copies 45 pixels from 15 pixels left of it.
    RecordingSurface part;
    // Around a pointer at x 100 the copy starts at 85 and its source at 85 + 30 = 115.
    UpdatePercentPorosityColumn(part, w.frame(), por, 0, 100);
    auto b = part.of(Op::Blit);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ((std::vector<int>{b[0].x, b[0].sx, b[0].w}), (std::vector<int>{85, 115, 45}));
}

TEST(BitSetBands, BackgroundLines) {
    const Bitmap por = makePercentPorBackground();
    // The porosity background is 840 by 55 pixels.
    ASSERT_EQ(por.width(), 840);
    ASSERT_EQ(por.height(), 55);
    const Rgb black{0, 0, 0}, white{255, 255, 255};
    EXPECT_EQ(por.at(1, 0), black); // solid top and bottom
    EXPECT_EQ(por.at(1, 50), black);
    EXPECT_EQ(por.at(2, 10), black); // dotted rows
    EXPECT_EQ(por.at(3, 10), white);
    EXPECT_EQ(por.at(75, 11), black); // solid every 75 pixels
    EXPECT_EQ(por.at(15, 11), white); // dotted every 15
    EXPECT_EQ(por.at(15, 12), black);
    EXPECT_EQ(por.at(7, 25), white);
    EXPECT_EQ(por.at(75, 52), white); // the lines end at the band bottom
    const Bitmap grain = makeGrainsizeBackground();
    EXPECT_EQ(grain.height(), 65);
    EXPECT_EQ(grain.at(1, 60), black);
    EXPECT_EQ(grain.at(2, 50), black);
    EXPECT_EQ(grain.at(3, 50), white);
}

TEST(SymbolBands, RoundnessSortingAndSneider) {
    TestWell w;
    DepthRecord r;
    r.Roundness = 3;
    r.Sorting = 2;
    r.SneiderIndex = 7;
    w.records({{3, r}});
    FakeBitmaps b;
    RecordingSurface s;
    UpdateRoundnessColumn(s, w.frame(), b.lookup(), kWholeBand);
    UpdateSortingColumn(s, w.frame(), b.lookup(), 0);
    UpdateFrameWorkColumn(s, w.frame(), kWholeBand);
    // Five calls in order: one erase, two symbol blits, the framework box and its text.
    ASSERT_EQ(s.calls.size(), 5u);
    EXPECT_EQ(s.calls[0].op, Op::FillRect); // erased first
    EXPECT_EQ((std::vector<int>{s.calls[0].x, s.calls[0].y, s.calls[0].w, s.calls[0].h, s.calls[0].color}),
              (std::vector<int>{0, 601, 801, 19, kWhite}));
    EXPECT_EQ(s.calls[1].bitmap, b.get(CatalogFamily::Roundness, 3));
    // Symbols sit at step 3's left edge, 45, plus 5.
    EXPECT_EQ((std::pair{s.calls[1].x, s.calls[1].y}), (std::pair{50, 605}));
    EXPECT_EQ(s.calls[2].bitmap, b.get(CatalogFamily::Sorting, 2));
    EXPECT_EQ((std::pair{s.calls[2].x, s.calls[2].y}), (std::pair{50, 625}));
    EXPECT_EQ((std::vector<int>{s.calls[3].y, s.calls[3].h}), (std::vector<int>{641, 20}));
    EXPECT_EQ(s.calls[4].text, "IIA");
    // The text of Sneider index 7 is printed at the step's left edge, one row under the box top.
    EXPECT_EQ(s.calls[4].points[0], (PointF{45, 642}));
}

TEST(DrawGrid, TilesEvery375PixelsWithTheDepthPhase) {
    struct Case {
        std::int64_t scroll;
        int firstX;
    } cases[] = {{0, 0}, {7, -105}, {30, -75}};
    for (const auto& c : cases) {
        TestWell w; // top depth 1000: 15000 is a whole number of tiles
        w.scrollTo(c.scroll);
        const Bitmap grid(375, 661);
        RecordingSurface s;
        drawGrid(s, w.frame(800), grid);
        auto tiles = s.of(Op::Blit);
        SCOPED_TRACE(c.scroll);
        ASSERT_FALSE(tiles.empty());
        EXPECT_EQ(tiles[0].x, c.firstX);
        // The tiles follow one another 375 pixels apart, and the last one reaches the 800-pixel
        // right edge.
        EXPECT_EQ(tiles.back().x, c.firstX + 375 * static_cast<int>(tiles.size() - 1));
        EXPECT_LT(tiles.back().x, 800);
        EXPECT_GE(tiles.back().x + 375, 800);
    }
}

} // namespace
} // namespace zel::render
