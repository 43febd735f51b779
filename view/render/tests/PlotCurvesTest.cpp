#include "view/render/PlotCurves.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>

#include "session/Colors.h"
#include "view/render/RecordingSurface.h"
#include "view/render/tests/RenderFixture.h"

namespace zel::render {

void PrintTo(const Segment& g, std::ostream* os) {
    *os << "(" << g.from.x << "," << g.from.y << ")-(" << g.to.x << "," << g.to.y << ")";
}

namespace {

using testing::TestWell;

const Color kGas = Colors(".GAS", ColorTarget::Screen, {});

bool hasText(const RecordingSurface& s, const std::string& text, double x, double y) {
    for (const auto& c : s.of(Op::Text))
        if (c.text == text && c.points[0] == PointF{x, y})
            return true;
    return false;
}

bool hasSegment(const std::vector<Segment>& segs, PointF from, PointF to) {
    return std::find(segs.begin(), segs.end(), Segment{from, to}) != segs.end();
}

// A gas curve on track 1 with the scale 0-100 over the whole well.
struct GasWell : TestWell {
    GasWell() {
        gas = &curve(1, ".GAS", 1, "GAS", "units");
        interval(1, 1, "1000", "1100", "0-100");
    }
    RecordingSurface plot() {
        RecordingSurface s;
        PlotDataPoints(s, frame(), buffer);
        return s;
    }
    CurveDefinition* gas;
    CurvePlotBuffer buffer;
};

TEST(PlotDataPoints, PlotCurveAndLinearDecideWhatIsDrawn) {
    struct Case {
        std::int16_t plotCurve, linear;
        bool line, labels;
    } cases[] = {{0, -1, false, false}, {-1, 0, false, true}, {-1, -1, true, true}};
    for (const auto& c : cases) {
        GasWell w;
        w.constant(".GAS", 50);
        w.gas->PlotCurve = c.plotCurve;
        w.gas->Linear = c.linear;
        RecordingSurface s = w.plot();
        SCOPED_TRACE(::testing::Message() << "PlotCurve " << c.plotCurve << " Linear " << c.linear);
        EXPECT_EQ(!s.segmentsOf(kGas).empty(), c.line);
        EXPECT_EQ(hasText(s, "GAS(units)", 5, 74), c.labels);
        EXPECT_EQ(hasText(s, "0", 5, 139), c.labels);
        EXPECT_EQ(hasText(s, "100", 5, 0), c.labels);
    }
}

TEST(PlotDataPoints, AggregationCombinesTheSamplesOfAPoint) {
    // Two points a step: the first point combines samples 1 to 5 of step 0.
    struct Case {
        std::int16_t aggregation;
        double y; // -1: no point drawn
    } cases[] = {{1, 75}, {2, 105}, {3, 120}, {0, -1}};
    for (const auto& c : cases) {
        GasWell w;
        w.gas->PointsPerStep = 1;
        w.gas->Aggregation = c.aggregation;
        w.samples(".GAS", 0, {0, 10, 50, 30, 40, 20});
        RecordingSurface s = w.plot();
        SCOPED_TRACE(c.aggregation);
        auto segs = s.segmentsOf(kGas);
        if (c.y < 0) {
            EXPECT_TRUE(segs.empty());
            continue;
        }
        // From the starting value 0 at the band bottom, three strokes a pixel apart.
        for (int o = 0; o < 3; ++o)
            EXPECT_TRUE(hasSegment(segs, {0, 150.0 + o}, {7.5, c.y + o})) << o;
    }
}

TEST(PlotDataPoints, PlotAverageOfTenToFiftyPlotsThirty) {
    GasWell w;
    w.gas->PointsPerStep = 1;
    w.gas->Aggregation = 2;
    w.samples(".GAS", 1, {10, 20, 30, 40, 50});
    auto segs = w.plot().segmentsOf(kGas);
    ASSERT_FALSE(segs.empty());
    // 30 on the scale 0-100 of the 150-pixel band.
    EXPECT_EQ(segs[0].to, (PointF{7.5, 150 - 45}));
}

TEST(PlotDataPoints, Track1ValuesOutsideTheScale) {
    // Readings of 50 everywhere but step 2 (x 30 to 45), whose ten points hold `value`.
    constexpr double kOff = -1; // the reading is not drawn
    struct Case {
        const char* range;
        double y50; // y of the readings of 50 on that scale
        float value;
        const char* text; // printed value, nullptr when nothing is printed
        double edgeY;     // y along which step 2 is drawn
    } cases[] = {
        {"0-100", 75, 250, "250", 0},                // above the scale: along the top edge
        {"0-100", 75, -5, "-5", 150},                // below the scale: along the bottom edge
        {"20-100", 150 - 843.0 / 15, 10, "10", 150}, // below a scale that starts above 0
        {"0-100", 75, 0, nullptr, 150},              // the low end itself lies on the bottom edge
        {"100-0", 75, 250, "250", 150},              // a reversed scale has its high end at the bottom
        {"0-100", 75, kNoSample, nullptr, kOff},     // a missing reading breaks the line
    };
    for (const auto& c : cases) {
        GasWell w;
        w.interval(1, 1, "1000", "1100", c.range);
        w.constant(".GAS", 50);
        w.samples(".GAS", 21, std::vector<float>(10, c.value)); // the samples of step 2
        RecordingSurface s = w.plot();
        SCOPED_TRACE(::testing::Message() << c.range << " " << c.value);
        if (c.text) {
            // Stacked downwards, one per point of the step: 11, 22, ...
            EXPECT_TRUE(hasText(s, c.text, 30, 11));
            EXPECT_TRUE(hasText(s, c.text, 30, 22));
        } else {
            EXPECT_TRUE(s.of(Op::Text, [](const Call& k) { return k.points[0].x == 30; }).empty());
        }
        // Every stroke ending in step 2 or at the first point after it.
        auto segs = s.segmentsOf(kGas);
        std::vector<Segment> around;
        std::copy_if(segs.begin(), segs.end(), std::back_inserter(around),
                     [](const Segment& g) { return g.to.x > 30 && g.to.x <= 46.5; });
        std::vector<Segment> expected;
        if (c.edgeY != kOff) {
            // Point to point, three strokes a pixel apart: into step 2, along the edge, back out.
            for (int p = 1; p <= 11; ++p) {
                const double from = p == 1 ? c.y50 : c.edgeY, to = p == 11 ? c.y50 : c.edgeY;
                for (int o = 0; o < 3; ++o)
                    expected.push_back({{28.5 + 1.5 * p, from + o}, {30 + 1.5 * p, to + o}});
            }
        } else {
            // The line starts again one point after the gap.
            EXPECT_TRUE(hasSegment(segs, {46.5, c.y50}, {48, c.y50}));
        }
        EXPECT_EQ(around, expected);
    }
}

TEST(PlotDataPoints, ScaleLabelsAtIntervalEndsStartsAndEveryFiftySteps) {
    GasWell w;
    w.interval(1, 1, "1000", "1010", "0-100");
    w.interval(1, 2, "1010", "1100", "0-500");
    w.constant(".GAS", 50);
    RecordingSurface s = w.plot();
    // Interval 1 starts at step 0: both values and the label.
    EXPECT_TRUE(hasText(s, "GAS(units)", 5, 74));
    // It ends at the next step after step 9: values only, right-aligned by 6 pixels a character.
    EXPECT_TRUE(hasText(s, "0", 140 - 6, 139));
    EXPECT_TRUE(hasText(s, "100", 140 - 18, 0));
    EXPECT_FALSE(hasText(s, "GAS(units)", 140, 74));
    // Interval 2 starts at step 10.
    EXPECT_TRUE(hasText(s, "0", 155, 139));
    EXPECT_TRUE(hasText(s, "500", 155, 0));
    EXPECT_TRUE(hasText(s, "GAS(units)", 155, 74));
    // Nothing between.
    EXPECT_EQ(s.of(Op::Text, [](const Call& c) { return c.points[0].x > 20 && c.points[0].x < 120; }).size(),
              0u);

    // The new scale draws the connecting stroke in block style: down at the last x, then across.
    auto segs = s.segmentsOf(kGas);
    EXPECT_TRUE(hasSegment(segs, {150, 75}, {150, 135}));
    EXPECT_TRUE(hasSegment(segs, {150, 135}, {151.5, 135}));

    // Every 50 steps inside an interval: depth 1050 is step 10 at scroll value 40.
    w.scrollTo(40);
    RecordingSurface later = w.plot();
    EXPECT_TRUE(hasText(later, "GAS(units)", 155, 74));
    EXPECT_TRUE(hasText(later, "500", 155, 0));
    EXPECT_EQ(later.of(Op::Text).size(), 3u);
}

TEST(PlotDataPoints, LabelsOfCurvesStartingAtTheSameStepStack) {
    GasWell w;
    w.curve(2, ".ROP", 1, "ROP", "min/m");
    w.interval(2, 1, "1000", "1100", "0-20");
    w.curve(3, ".GAMMA", 1, "TOZ", "m"); // labels with "OZ" print no values
    w.interval(3, 1, "1000", "1100", "5-9");
    RecordingSurface s = w.plot();
    EXPECT_TRUE(hasText(s, "0", 5, 139));
    EXPECT_TRUE(hasText(s, "0", 5, 128));
    EXPECT_TRUE(hasText(s, "20", 5, 11));
    EXPECT_TRUE(hasText(s, "ROP(min/m)", 5, 63));
    EXPECT_TRUE(hasText(s, "TOZ(m)", 5, 52));
    EXPECT_FALSE(hasText(s, "5", 5, 117));
    EXPECT_FALSE(hasText(s, "9", 5, 22));
}

TEST(PlotDataPoints, StopsAtTheBottomOfTheWell) {
    TestWell w({1000, 1010}, 20);
    w.curve(1, ".GAS", 1);
    w.interval(1, 1, "1000", "1010", "0-100");
    w.constant(".GAS", 50);
    CurvePlotBuffer buffer;
    RecordingSurface s;
    PlotDataPoints(s, w.frame(), buffer);
    auto segs = s.segmentsOf(kGas);
    ASSERT_FALSE(segs.empty());
    for (const auto& g : segs)
        EXPECT_LE(g.to.x, 150); // steps 0 to 9 end at 1010
}

TEST(PlotDataPoints, TheTvdCurveFillsTheBufferAndIsNotDrawn) {
    TestWell w;
    w.curve(4, ".TVD", 2).Aggregation = 3;
    w.interval(4, 1, "1000", "1010", "1100-1000");
    w.interval(4, 2, "1010", "1100", "1200-1000");
    w.constant(".TVD", 1050);
    w.samples(".TVD", 25, {1060}); // inside step 2, not its last sample
    CurvePlotBuffer buffer;
    RecordingSurface s;
    PlotDataPoints(s, w.frame(), buffer);
    EXPECT_TRUE(s.of(Op::Lines).empty());
    EXPECT_EQ(buffer.columns(), w.window.lastIndex() + 9);
    // Row 0 the largest value of the step; row 1 the last point's height: 1050 lies halfway
    // down the 300-pixel track on the scale 1100-1000.
    EXPECT_FLOAT_EQ(buffer.tvd[2], 1060.0f);
    EXPECT_FLOAT_EQ(buffer.pathY[2], 330);
    EXPECT_FLOAT_EQ(buffer.low[2], 1100);
    EXPECT_FLOAT_EQ(buffer.high[2], 1000);
    EXPECT_FLOAT_EQ(buffer.low[10], 1200);
    EXPECT_FLOAT_EQ(buffer.pathY[10], 255);

    // The path is a step line where the scale changes between steps 9 and 10.
    RecordingSurface path;
    PlotTVDPoints(path, w.frame(), buffer);
    auto lines = path.of(Op::Polyline);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen, (Pen{kBlack, 5, PenStyle::Solid}));
    const auto& first = lines[0].points;
    ASSERT_EQ(first.size(), 11u);
    EXPECT_EQ(first[9], (PointF{135, 330}));
    EXPECT_EQ(first[10], (PointF{150, 330}));
    EXPECT_EQ(lines[1].points[0], (PointF{150, 255}));
}

TEST(PlotTVDPoints, StepsOffTheTrackBreakThePath) {
    TestWell w;
    CurvePlotBuffer buffer;
    buffer.reset(w.window.lastIndex() + 9);
    for (int c = 0; c < 6; ++c)
        buffer.pathY[static_cast<std::size_t>(c)] = c == 2 ? 0.0f : 300.0f;
    RecordingSurface s;
    PlotTVDPoints(s, w.frame(), buffer);
    auto lines = s.of(Op::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<PointF>{{0, 300}, {15, 300}}));
    EXPECT_EQ(lines[1].points.front(), (PointF{45, 300}));
}

TEST(PlotNumber, PrintsWithAPointAndNoNeedlessDigits) {
    EXPECT_EQ(plotNumber(0), "0");
    EXPECT_EQ(plotNumber(1500), "1500");
    EXPECT_EQ(plotNumber(-2.5), "-2.5");
    EXPECT_EQ(plotNumber(123.456f), "123.456");
}

} // namespace
} // namespace zel::render
