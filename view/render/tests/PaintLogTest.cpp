/*
 * Checks paintLog, which paints one log picture onto a surface, together with the label state it
 * keeps and placeTextEditor. BandsWell has a gas curve, a TVD curve on a reversed scale, one depth
 * record at step 4 that fills every band, and a grid bitmap. paint() records every surface call
 * into a RecordingSurface, and the static helpers build predicates that find the index of the
 * first matching call. The tests then compare those indexes to check drawing order or absence.
 */
#include "view/render/PaintLog.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "session/Colors.h"
#include "view/render/RecordingSurface.h"
#include "view/render/tests/RenderFixture.h"

namespace zel::render {
namespace {

using testing::FakeBitmaps;
using testing::TestWell;

// A well with a gas curve, the TVD path across the track and one step that holds every band.
struct BandsWell : TestWell {
    BandsWell() {
        curve(1, ".GAS", 1, "GAS", "units");
        interval(1, 1, "1000", "1100", "0-100");
        constant(".GAS", 50);
        curve(4, ".TVD", 2, "TVD", "m");
        interval(4, 1, "1000", "1100", "1100-1000");
        constant(".TVD", 1050);
        DepthRecord r;
        r.LithUpper = 3;
        r.OilStain = 1;
        r.PorosityType = 2;
        r.PercentPorosity = 4;
        r.GrainSize = 8;
        r.Roundness = 1;
        r.Sorting = 3;
        r.SneiderIndex = 1;
        r.TopMark.set("S0A");
        records({{4, r}});
        // The grid bitmap is wider than the 307-pixel surface used in paint().
        resources.grid = Bitmap(375, 661);
    }
    RecordingSurface paint() {
        RecordingSurface s(307, 661);
        // The same state is passed on every paint, so labels and the reload flag carry over
        // between calls.
        paintLog(s, frame(), bitmaps.lookup(), resources, state);
        return s;
    }
    // Index of the first call that matches, or -1.
    static int indexOf(const RecordingSurface& s, const std::function<bool(const Call&)>& match) {
        auto it = std::find_if(s.calls.begin(), s.calls.end(), match);
        return it == s.calls.end() ? -1 : static_cast<int>(it - s.calls.begin());
    }
    std::function<bool(const Call&)> blitOf(CatalogFamily family, int code) {
        // Matches by pointer identity with the FakeBitmaps image for that family and code.
        const Bitmap* b = bitmaps.get(family, code);
        return [b](const Call& c) { return c.op == Op::Blit && c.bitmap == b; };
    }
    static std::function<bool(const Call&)> textAt(double y) {
        // Matches only on the y of the first point, whatever the text or x.
        return [y](const Call& c) { return c.op == Op::Text && c.points[0].y == y; };
    }
    static std::function<bool(const Call&)> fillAt(int y, Color color = kBlack) {
        return [y, color](const Call& c) { return c.op == Op::FillRect && c.y == y && c.color == color; };
    }

    RenderResources resources;
    LogPaintState state;
    FakeBitmaps bitmaps;
};

TEST(PaintLog, DrawsTheBandsInOrder) {
    BandsWell w;
    RecordingSurface s = w.paint();
    const Color gas = Colors(".GAS", ColorTarget::Screen, {});
    // Each entry is the index of the first call matching one band. The loop below requires every
    // band to be found and the indexes to rise strictly, so the bands must be drawn in exactly
    // this order.
    const int order[] = {
        BandsWell::indexOf(s,
                           [&](const Call& c) { return c.op == Op::Blit && c.bitmap == &w.resources.grid; }),
        BandsWell::indexOf(s, w.blitOf(CatalogFamily::Roundness, 1)),
        BandsWell::indexOf(s, w.blitOf(CatalogFamily::Sorting, 3)),
        BandsWell::indexOf(
            s, [&](const Call& c) { return c.op == Op::Blit && c.bitmap == &w.resources.percentPor; }),
        BandsWell::indexOf(s, BandsWell::fillAt(500)), // bit value 4 of percent porosity
        BandsWell::indexOf(
            s, [&](const Call& c) { return c.op == Op::Blit && c.bitmap == &w.resources.grainsize; }),
        BandsWell::indexOf(s, BandsWell::fillAt(560)), // bit value 8 of grain size
        BandsWell::indexOf(s, BandsWell::textAt(165)), // depth numbers
        BandsWell::indexOf(s, BandsWell::fillAt(150)), // the slide mark
        BandsWell::indexOf(s, BandsWell::textAt(642)), // Sneider index
        BandsWell::indexOf(s, [&](const Call& c) { return c.op == Op::Lines && c.pen.color == gas; }),
        BandsWell::indexOf(s, w.blitOf(CatalogFamily::Lithology, 3)),
        BandsWell::indexOf(s, w.blitOf(CatalogFamily::OilStain, 1)),
        BandsWell::indexOf(s, w.blitOf(CatalogFamily::PorosityType, 2)),
        BandsWell::indexOf(s, [](const Call& c) { return c.op == Op::Polyline; }),
    };
    for (std::size_t i = 0; i < std::size(order); ++i) {
        EXPECT_GE(order[i], 0) << i;
        if (i > 0) {
            EXPECT_LT(order[i - 1], order[i]) << i;
        }
    }
    EXPECT_EQ(s.calls.back().op, Op::Polyline); // the well path is drawn last
}

TEST(PaintLog, WithoutATvdCurveTheTrackStaysEmptyButTheOtherBandsAreDrawn) {
    BandsWell w;
    // Emptying the extension at index 3 removes the TVD curve (curve 4). The test expects the
    // lithology, oil stain and porosity type blits, every clip and the well path to be gone, while
    // the other bands still draw.
    w.session.curveExtensions[3] = "";
    RecordingSurface s = w.paint();
    EXPECT_EQ(BandsWell::indexOf(s, w.blitOf(CatalogFamily::Lithology, 3)), -1);
    EXPECT_EQ(BandsWell::indexOf(s, w.blitOf(CatalogFamily::OilStain, 1)), -1);
    EXPECT_EQ(BandsWell::indexOf(s, w.blitOf(CatalogFamily::PorosityType, 2)), -1);
    EXPECT_EQ(
        BandsWell::indexOf(s, [](const Call& c) { return c.op == Op::SetClip || c.op == Op::Polyline; }), -1);
    EXPECT_GE(BandsWell::indexOf(s, w.blitOf(CatalogFamily::Roundness, 1)), 0);
    EXPECT_GE(BandsWell::indexOf(s, w.blitOf(CatalogFamily::Sorting, 3)), 0);
    EXPECT_GE(BandsWell::indexOf(s, BandsWell::fillAt(500)), 0);
    EXPECT_GE(BandsWell::indexOf(s, BandsWell::fillAt(560)), 0);
    EXPECT_GE(BandsWell::indexOf(s, BandsWell::fillAt(150)), 0);
    EXPECT_GE(BandsWell::indexOf(s, BandsWell::textAt(642)), 0);
    EXPECT_GE(BandsWell::indexOf(s, BandsWell::textAt(165)), 0);
}

// The first paint rebuilds the labels from the records and clears labelsNeedReloading. Later
// paints keep the pool untouched until the flag is set again; the rebuild then resets the border.
TEST(PaintLog, RebuildsTheLabelsOnlyAfterAReload) {
    BandsWell w;
    EngTextRecord t;
    t.InUse = -1;
    t.Text.set(".RConnection gas");
    writeEngText(w.session.file(".etxt"), 1, t);
    DepthRecord r;
    r.EngTextRecNo[0] = 1;
    w.records({{2, r}});
    w.paint();
    EXPECT_FALSE(w.state.labelsNeedReloading);
    ASSERT_TRUE(w.state.labels.at(0).visible);
    EXPECT_EQ(w.state.labels.at(0).caption, "Connection gas");
    // A repaint without a reload keeps the labels as they are, selection included.
    w.state.labels.at(0).border = true;
    w.paint();
    EXPECT_TRUE(w.state.labels.at(0).border);
    w.state.labelsNeedReloading = true;
    w.paint();
    EXPECT_FALSE(w.state.labels.at(0).border);
    EXPECT_TRUE(w.state.labels.at(0).visible);
}

// Kept steps sit at (step − scroll) × 15 pixels, e.g. 105 at scroll 100 gives 75. The cases keep
// steps from 10 before the scroll value up to 50 after it. Both closing cases, 89 and 151, report
// x -165.
TEST(PlaceTextEditor, FollowsItsStepOrClosesOffScreen) {
    struct Case {
        std::int64_t step, scroll;
        int lastIndex;
        EditorPlacement expect;
    } cases[] = {
        {105, 100, 62, {75, false}},
        // In the look-back: kept, left of the picture.
        {90, 100, 62, {-150, false}},
        {89, 100, 62, {-165, true}},
        {151, 100, 62, {-165, true}},
        {150, 100, 62, {750, false}},
    };
    for (const auto& c : cases) {
        EditorPlacement p = placeTextEditor(c.step, c.scroll, c.lastIndex);
        EXPECT_EQ(p.x, c.expect.x) << c.step;
        EXPECT_EQ(p.close, c.expect.close) << c.step;
    }
}

} // namespace
} // namespace zel::render
