#include "printing/PrintedCurves.h"

#include <gtest/gtest.h>
#include <set>

#include "printing/tests/PrintFixture.h"
#include "wellstore/CurveDefinition.h"
#include "wellstore/CurveFile.h"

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
}

TEST(CurvePoints, AggregationOfAPointsSamples) {
    constexpr float N = kNoSample;
    struct Case {
        std::vector<float> samples;
        int aggregation;
        float value;
    } cases[] = {
        {{10, 20, 30, 40, 50}, 2, 30},    {{10, 20, 30, 40, 50}, 1, 50}, {{10, 20, 30, 40, 50}, 3, 50},
        {{10, 20, 30, 40, 50}, 0, -1000}, {{10, N, 30, N, 50}, 2, 30}, // the mean of the real samples only
        {{N, N, N, N, 8}, 2, 8},          {{N, N, N, N, N}, 2, N}, // a gap only when every sample is missing
        {{N, 12, N, N, N}, 1, 12},        {{N, N, N, N, N}, 1, N},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(aggregateSamples(c.samples.data(), static_cast<int>(c.samples.size()), c.aggregation),
                        c.value)
            << c.aggregation << " over " << ::testing::PrintToString(c.samples);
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
    // width pixel apart) add the stroke across from the last offset.
    ASSERT_EQ(track1.size(), 9u);
    ASSERT_EQ(track2.size(), 9u);
    // One width pixel is 1/300 inch: two device pixels at 600 per inch.
    for (int k = 1; k <= 4; ++k) {
        const Call& across = track1[static_cast<std::size_t>(2 * k - 1)];
        EXPECT_EQ(across.points[0], (Point{X + 2.0 * k, near1 + 2.0 * k}))
            << "track 1 starts at the near edge";
        EXPECT_EQ(across.points[1], (Point{X + 2.0 * k, near1 + 450 + 2.0 * k}));
        EXPECT_EQ(across.pen.width, 2);
    }
    for (const Call& l : track2) {
        EXPECT_GE(l.points[0].y, near2 + 1335) << "track 2 starts at its first value";
        EXPECT_LE(l.points[0].y, near2 + 1335 + 4 * 2);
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

TEST(PlotPoints, StepsReadInAnyOrderGiveTheirOwnSamples) {
    // The samples are read ahead in blocks: steps drawn in order, again after a page break goes
    // back, and jumping across the blocks' edges must each come out as the step read on its own.
    auto rigWithPath = [] {
        auto t = std::make_unique<CurveRig>();
        t->well.curve(4, ".TVD", 2, "TVD");
        t->well.interval(4, 1, "1000", "1100", "1100-1000");
        std::vector<float> values(10 * 101);
        for (std::size_t j = 0; j < values.size(); ++j)
            values[j] = 1000.0f + static_cast<float>(j / 10);
        t->well.samples(".TVD", 0, values);
        t->start();
        return t;
    };
    auto pathEnd = [](CurveRig& t, std::int64_t i, std::int16_t& first) {
        t.plot(i, 999.0 + static_cast<double>(i), 1.5, first);
        return t.rig->job.TVDTo;
    };
    std::vector<std::int64_t> order;
    for (std::int64_t i = 1; i <= 100; ++i)
        order.push_back(i);
    for (std::int64_t i = 89; i <= 100; ++i) // a page break draws the last steps again
        order.push_back(i);
    for (std::int64_t i : {64, 65, 63, 1, 66, 100, 2, 65})
        order.push_back(i);

    auto t = rigWithPath();
    std::int16_t first = -1;
    std::set<int> seen;
    for (std::int64_t i : order) {
        const int got = pathEnd(*t, i, first);
        auto alone = rigWithPath();
        std::int16_t firstAlone = -1;
        EXPECT_EQ(got, pathEnd(*alone, i, firstAlone)) << "step " << i;
        seen.insert(got);
    }
    EXPECT_GT(seen.size(), 50u) << "the steps' paths differ from one another";
}

TEST(PlotPoints, ThePathRunsFromTheStepsStartToItsEndWhenTheTvdChangesWithinIt) {
    // Ten points a step, each sample its own: the TVD rises by 0.5 a sample, 5 a step, on a scale
    // of 1000 to 1100 across track 2.
    CurveRig t;
    t.well.curve(4, ".TVD", 2, "TVD").PointsPerStep = 3;
    t.well.interval(4, 1, "1000", "1100", "1100-1000");
    std::vector<float> ramp;
    for (int k = 0; k < 10 * 20; ++k)
        ramp.push_back(1000.0f + 0.5f * static_cast<float>(k));
    t.well.samples(".TVD", 0, ramp);
    t.start();
    const double near2 = (0.15 + 1.8) * 600, W = 4.45 * 600;
    auto at = [&](double tvd) {
        return static_cast<int>(std::nearbyint(near2 + W - std::trunc((tvd - 1100) / (1000 - 1100) * W)));
    };
    std::int16_t first = -1;
    int lastTo = 0;
    for (int i = 1; i <= 4; ++i) {
        const double X = 1.5 + (i - 1) * 0.164042;
        t.plot(i, 999 + i, X, first);
        // Record i plots sample 1 of its step to sample 0 of the next: the step's end is the
        // TVD at sample 10 (i - 1) + 10.
        const double end = 1000 + 0.5 * (10 * (i - 1) + 10);
        EXPECT_EQ(t.rig->job.TVDTo, at(end)) << i;
        if (i == 1) {
            // The first step starts the scale: the path begins at its first point.
            EXPECT_EQ(t.rig->job.TVDFrom, at(end - 4.5)) << i;
        } else {
            EXPECT_EQ(t.rig->job.TVDFrom, lastTo) << "step " << i << " starts where the last ended";
        }
        EXPECT_GT(t.rig->job.TVDTo - t.rig->job.TVDFrom, 0) << i;
        lastTo = t.rig->job.TVDTo;
    }
}

TEST(PlotPoints, AGapWithinAStepStartsThePathAgainAfterIt) {
    CurveRig t;
    t.well.curve(4, ".TVD", 2, "TVD").PointsPerStep = 1; // two points of five samples
    t.well.interval(4, 1, "1000", "1100", "1100-1000");
    t.well.constant(".TVD", 1050);
    // Record 2: its first point has no sample at all, its second is at 1060.
    std::vector<float> step(10, 1060);
    for (int k = 0; k < 5; ++k)
        step[static_cast<std::size_t>(k)] = kNoSample;
    t.well.samples(".TVD", 11, step);
    t.start();
    std::int16_t first = -1;
    t.plot(1, 1000, 1.5, first);
    t.plot(2, 1001, 1.5 + 0.164042, first);
    const int near2 = static_cast<int>((0.15 + 1.8) * 600), W = static_cast<int>(4.45 * 600);
    const int at1060 = near2 + W - static_cast<int>(std::trunc(0.4 * W));
    EXPECT_EQ(t.rig->job.TVDFrom, at1060);
    EXPECT_EQ(t.rig->job.TVDTo, at1060);
}

TEST(PlotPoints, AverageLeavesOutMissingSamples) {
    CurveRig t;
    CurveDefinition& d = t.well.curve(1, ".GAS", 1, "GAS");
    d.Aggregation = 2;
    t.well.interval(1, 1, "1000", "1100", "0-100");
    std::vector<float> two(20, 40);
    for (std::size_t k = 1; k < 20; k += 2)
        two[k] = kNoSample; // every other sample missing
    t.well.samples(".GAS", 0, two);
    t.start();
    std::int16_t first = -1;
    t.plot(1, 1000, 1.5, first);
    const double near1 = 0.15 * 600, W = 1.5 * 600;
    const auto lines = t.rig->doc.of(Op::Line);
    ASSERT_FALSE(lines.empty());
    // Every pass ends at the value 40, not at the mean with the missing samples (about -480).
    EXPECT_EQ(lines.back().points[1].y, near1 + W - std::trunc(0.4 * W) + 8);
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
    EXPECT_EQ(lines[1].points[0].y, near2 + oldOffset + 2);
    EXPECT_EQ(lines[1].points[1].y, near2 + newOffset + 2);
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
