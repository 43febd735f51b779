#include "printing/PrintedCurves.h"

#include <gtest/gtest.h>

#include "printing/tests/PrintFixture.h"
#include "wellstore/CurveDefinition.h"

namespace zel::print {
namespace {

using testing::PrintRig;
using testing::PrintWell;

TEST(CurveOffset, InsidePinnedOrNotPlotted) {
    const double W = 900; // track 1 at 600 pixels per inch
    const ScaleRange r{0, 100};
    struct Case {
        float v;
        int track;
        std::optional<ScaleRange> range;
        std::optional<double> offset;
    } cases[] = {
        {100, 1, r, 0}, // b at the near edge
        {0, 1, r, W},   // a at the far edge
        {25, 1, r, W - 225},
        {120, 1, r, 0},                 // above the range: the end of 100
        {-10, 1, r, 0},                 // below, but not below -15: pinned there too
        {-999.25f, 1, r, std::nullopt}, // no sample
        {120, 2, r, std::nullopt},      // track 2 leaves a gap
        {50, 1, ScaleRange{100, 0}, 450},
        {120, 1, ScaleRange{100, 0}, W}, // larger end at the far edge
        {5, 1, std::nullopt, W},         // no interval: along the far edge
        {5, 2, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(curveOffset(c.v, c.range, c.track, W, true), c.offset) << c.v << " track " << c.track;
    EXPECT_EQ(curveOffset(50, r, 1, W, false), std::nullopt); // not linear: never plotted
}

TEST(CurvePoints, PointsPerStepAndAggregation) {
    const float nine[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    const float three[10] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    const float ten[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(pointsOfStep(4, nine), (PointsOfStep{5, 2}));
    EXPECT_EQ(pointsOfStep(4, three), (PointsOfStep{2, 5}));
    EXPECT_EQ(pointsOfStep(4, ten), (PointsOfStep{10, 1}));
    EXPECT_EQ(pointsOfStep(0, ten), (PointsOfStep{1, 10}));
    EXPECT_EQ(pointsOfStep(1, ten), (PointsOfStep{2, 5}));
    const float half[5] = {10, 20, 30, 40, 50};
    EXPECT_FLOAT_EQ(aggregateSamples(half, 5, 2), 30);
    EXPECT_FLOAT_EQ(aggregateSamples(half, 5, 1), 50);
    EXPECT_FLOAT_EQ(aggregateSamples(half, 5, 3), 50);
    EXPECT_FLOAT_EQ(aggregateSamples(half, 5, 0), -1000);
}

struct CurveRig {
    PrintWell well;
    std::unique_ptr<PrintRig> rig;
    std::unique_ptr<PrintedCurves> curves;
    double Y0 = 0.15;
    void start() {
        rig = std::make_unique<PrintRig>(well.session, 8.5, 11, 600);
        rig->doc.setOrientation(Orientation::Landscape);
        curves = std::make_unique<PrintedCurves>(well.session, rig->options, rig->job);
    }
    void plot(std::int64_t i, double d, double X, std::int16_t& first) {
        curves->PlotPoints(rig->canvas, i, Y0, d, X, 0.164042, first);
    }
};

TEST(PlotPoints, TrackOneStartsFromTheNearEdgeAndTrackTwoFromItsFirstValue) {
    CurveRig t;
    t.well.curve(1, ".GAS", 1, "GAS");
    t.well.curve(2, ".ROP", 2, "ROP");
    t.well.interval(1, 1, "1000", "1100", "0-100");
    t.well.interval(2, 1, "1000", "1100", "0-100");
    t.well.constant(".GAS", 50);
    t.well.constant(".ROP", 50);
    t.start();
    std::int16_t first = -1;
    t.plot(1, 1000, 1.5, first);
    EXPECT_EQ(first, 0);
    const double near1 = 0.15 * 600, near2 = (0.15 + 1.8) * 600, X = 1.5 * 600;
    std::vector<Call> track1, track2;
    for (const Call& l : t.rig->doc.of(Op::Line))
        (l.points[0].y < near2 ? track1 : track2).push_back(l);
    // The first step changes the scale: pass 0 runs along the paper only, passes 1 to 4 (one
    // pixel apart) add the stroke across from the last offset.
    ASSERT_EQ(track1.size(), 9u);
    ASSERT_EQ(track2.size(), 9u);
    for (int k = 1; k <= 4; ++k) {
        const Call& across = track1[static_cast<std::size_t>(2 * k - 1)];
        EXPECT_EQ(across.points[0], (Point{X + k, near1 + k})) << "track 1 starts at the near edge";
        EXPECT_EQ(across.points[1], (Point{X + k, near1 + 450 + k}));
        EXPECT_EQ(across.pen.width, 1);
    }
    for (const Call& l : track2) {
        EXPECT_GE(l.points[0].y, near2 + 1335) << "track 2 starts at its first value";
        EXPECT_LE(l.points[0].y, near2 + 1339);
    }
}

TEST(PlotPoints, TheWellPathIsTheTvdCurve) {
    const int at1050 = static_cast<int>((0.15 + 1.8) * 600) + 1335; // the middle of track 2
    struct Case {
        const char* range;
        int track;
        float value;
        int from, to; // device pixels across the paper
    } cases[] = {
        {"1100-1000", 2, 1050, at1050, at1050}, // the first step changes the scale: both at the value
        {"2000-1000", 2, 5000, -1, -1},         // outside the scale in track 2
    };
    for (const Case& c : cases) {
        CurveRig t;
        t.well.curve(4, ".TVD", c.track, "TVD");
        t.well.interval(4, 1, "1000", "1100", c.range);
        t.well.constant(".TVD", c.value);
        t.start();
        std::int16_t first = -1;
        t.plot(1, 1000, 1.5, first);
        EXPECT_EQ(t.rig->job.TVDFrom, c.from) << c.range;
        EXPECT_EQ(t.rig->job.TVDTo, c.to) << c.range;
        EXPECT_TRUE(t.rig->doc.of(Op::Line).empty()) << "the path is not drawn as a curve";
    }
}

TEST(PlotPoints, TheNextStepsPathRunsFromTheLastValue) {
    CurveRig t;
    t.well.curve(4, ".TVD", 2, "TVD");
    t.well.interval(4, 1, "1000", "1100", "1100-1000");
    t.well.samples(".TVD", 0, std::vector<float>(20, 1050));
    t.well.samples(".TVD", 20, std::vector<float>(10, 1060));
    t.start();
    std::int16_t first = -1;
    t.plot(1, 1000, 1.5, first);
    EXPECT_EQ(t.rig->job.TVDFrom, t.rig->job.TVDTo);
    t.plot(2, 1001, 1.5 + 0.164042, first);
    const int near2 = static_cast<int>((0.15 + 1.8) * 600), W = static_cast<int>(4.45 * 600);
    // Record 2's samples begin 4 bytes into its block: nine of 1050 and the first of 1060,
    // combined by their maximum. The path runs from the last step's value to the new one.
    EXPECT_EQ(t.rig->job.TVDFrom, near2 + 1335);
    EXPECT_EQ(t.rig->job.TVDTo, near2 + W - static_cast<int>(std::trunc(0.4 * W)));
}

TEST(PlotPoints, NoVisibleTvdLeavesThePathAlone) {
    CurveRig t;
    t.well.curve(4, ".TVD", 2, "TVD").PlotCurve = 0;
    t.well.constant(".TVD", 1050);
    t.start();
    t.rig->job.TVDFrom = 7;
    t.rig->job.TVDTo = 9;
    std::int16_t first = -1;
    t.plot(1, 1000, 1.5, first);
    EXPECT_EQ(t.rig->job.TVDFrom, 7);
    EXPECT_EQ(t.rig->job.TVDTo, 9);
}

TEST(PlotPoints, ScaleChangeDrawsABlockStep) {
    CurveRig t;
    t.well.curve(2, ".ROP", 2, "ROP");
    t.well.interval(2, 1, "1000", "1005", "0-100");
    t.well.interval(2, 2, "1005", "1100", "0-50");
    t.well.constant(".ROP", 25);
    t.start();
    std::int16_t first = -1;
    t.plot(5, 1004, 1.5, first);
    t.rig->doc.calls.clear();
    t.plot(6, 1005, 1.5 + 0.164042, first);
    // Pass k = 0 draws only the run along the paper at the new offset; the other passes draw
    // the across stroke and the run.
    const auto lines = t.rig->doc.of(Op::Line);
    ASSERT_EQ(lines.size(), 9u);
    const double near2 = (0.15 + 1.8) * 600, W = 4.45 * 600;
    const double oldOffset = W - std::trunc(0.25 * W), newOffset = W - std::trunc(0.5 * W);
    EXPECT_EQ(lines[0].points[0].y, near2 + newOffset);
    EXPECT_EQ(lines[0].points[1].y, near2 + newOffset);
    EXPECT_EQ(lines[1].points[0].y, near2 + oldOffset + 1);
    EXPECT_EQ(lines[1].points[1].y, near2 + newOffset + 1);
    EXPECT_EQ(lines[1].points[0].x, lines[1].points[1].x);
}

TEST(PlotPoints, ScaleLabels) {
    struct Case {
        const char* label;
        double depth;
        std::vector<std::string> texts;
    } cases[] = {
        {"GAS", 1000, {" 0", "GAS(u)", " 100"}}, // the start of an interval: values and name
        {"GAS", 1001, {}},                       // inside, not on the 50-step grid
        {"GAS", 1050, {" 0", "GAS(u)", " 100"}}, // every 50 steps
        {"GAS", 1009, {" 0", " 100"}},           // the next step ends the interval: values only
        {"TOZ", 1000, {"TOZ(u)"}},               // no numbers for TOZ
    };
    for (const Case& c : cases) {
        CurveRig t;
        t.well.curve(1, ".GAS", 1, c.label);
        t.well.interval(1, 1, "1000", "1010", "0-100");
        t.well.interval(1, 2, "1010", "1100", "0-100");
        t.well.constant(".GAS", 50);
        t.start();
        std::int16_t first = -1;
        t.plot(static_cast<std::int64_t>(c.depth - 999), c.depth, 1.5, first);
        EXPECT_EQ(t.rig->doc.texts(), c.texts) << c.label << " at " << c.depth;
    }
}

TEST(PlotPoints, TheWellsLastStepHasNoCurve) {
    CurveRig t;
    t.well.curve(1, ".GAS", 1, "GAS");
    t.well.interval(1, 1, "1000", "1100", "0-100");
    t.well.constant(".GAS", 50);
    t.start();
    std::int16_t first = -1;
    t.plot(101, 1100, 1.5, first);
    EXPECT_TRUE(t.rig->doc.calls.empty());
}

} // namespace
} // namespace zel::print
