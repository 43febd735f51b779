/*
 * Checks PrintNarrowLog, which prints the log body, by reading back the calls on a recording print
 * surface. Body makes the test well once; each run builds a fresh PrintRig for the sheet, the
 * resolution and the depth range, then prints. The tests then filter the recorded lines, texts,
 * fills, arcs and clips by page or by operation. They compare each position in device pixels with
 * one worked out in inches. Depth runs along the paper in steps of c inches per metre, and the
 * tracks run across it from the origin Y0.
 */
#include "printing/LogBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "printing/LogBodyColumns.h"
#include "printing/LogLayout.h"
#include "printing/tests/PrintFixture.h"

namespace zel::print {
namespace {

using testing::PrintRig;
using testing::PrintWell;

constexpr int kDpi = 600;
// One metre at 1:240 is 39.3701 / 240 = 0.164042 inch, the length along the paper of one depth
// step.
constexpr double c = 0.164042; // metres at 1:240

// Rounds to the nearest device pixel, e.g. px(0.15) = 90 at 600 dpi.
int px(double inches) {
    return static_cast<int>(std::nearbyint(inches * kDpi));
}

// A run of the log body from `from` to `to` on letter paper (11 x 8.5 in landscape).
struct Body {
    PrintWell well;
    // Made on each run, so doc() must not be called before run or before a test sets rig itself.
    std::unique_ptr<PrintRig> rig;
    explicit Body(zel::testing::SmallWell shape = {}) : well(shape) {}
    // Width and height describe the sheet in portrait; the body is laid out with depth along the
    // 11-inch side.
    PartResult run(double from, double to, double width = 8.5, double height = 11, int dpi = kDpi) {
        rig = std::make_unique<PrintRig>(well.session, width, height, dpi);
        rig->options.from = from;
        rig->options.to = to;
        return PrintNarrowLog(rig->ctx);
    }
    RecordingPrintSurface& doc() { return rig->doc; }
};

// Lines along the paper that start at x (inches): the page frame.
std::multiset<std::tuple<int, int, LineStyle>> frameFrom(const RecordingPrintSurface& doc, int page,
                                                         double x) {
    std::multiset<std::tuple<int, int, LineStyle>> out;
    // Keeps only lines whose two ends share one across position and that start at x. Each key is
    // that position in pixels with the pen width and style. A multiset keeps repeated lines, so a
    // doubled line shows as an extra entry.
    for (const Call& l : doc.onPage(page))
        if (l.op == Op::Line && l.points[0].y == l.points[1].y &&
            testing::near(l.points[0].x, x * kDpi, 1e-6))
            out.insert({px(l.points[0].y / kDpi), l.pen.width, l.pen.style});
    return out;
}

TEST(PrintNarrowLog, TrackLayoutFromY0) {
    // The track origin is the paper's short side less 8.35 inches.
    struct Case {
        double width, height; // portrait sheet
        double Y0;
    } cases[] = {{8.5, 11, 0.15}, {9, 12, 0.65}};
    for (const Case& k : cases) {
        Body b;
        ASSERT_EQ(b.run(1000, 1002, k.width, k.height), PartResult::Done);
        std::multiset<std::tuple<int, int, LineStyle>> expected;
        // Widths in pixels of 300 per inch: twice as many device pixels at 600.
        auto add = [&](double at, int width, LineStyle style) {
            // The widths are given in pixels at 300 dpi: a width of 2 becomes 2 × 600 / 300 = 4
            // device pixels.
            expected.insert({px(k.Y0 + at), width * kDpi / 300, style});
        };
        for (int j = 0; j <= 10; ++j)
            add(0.15 * j, j == 0 || j == 10 ? 2 : 1, j == 0 || j == 10 ? LineStyle::Solid : LineStyle::Dot);
        add(1.6, 3, LineStyle::Solid);
        add(1.8, 3, LineStyle::Solid);
        for (int j = 0; j <= 10; ++j)
            add(1.8 + 0.445 * j, 3, LineStyle::Solid);
        for (int j = 0; j <= 5; ++j)
            add(6.25 + 0.125 * j, j == 0 || j == 5 ? 2 : 1,
                j == 0 || j == 5 ? LineStyle::Solid : LineStyle::Dot);
        // The grain-size track has six divisions of 0.625 / 6 inch from 6.9375 to 7.5625.
        for (int j = 0; j <= 6; ++j)
            add(6.9375 + j * 0.625 / 6, j == 0 || j == 6 ? 2 : 1,
                j == 0 || j == 6 ? LineStyle::Solid : LineStyle::Dot);
        for (double y : {7.6875, 7.8125, 7.9375})
            add(y, 2, LineStyle::Solid);
        // The whole multiset must match, so any missing, extra or restyled frame line fails the
        // case.
        EXPECT_EQ(frameFrom(b.doc(), 1, 1.5), expected) << k.height;
        // The frame runs to 0.02 inch past the page.
        for (const Call& l : b.doc().of(Op::Line))
            if (testing::near(l.points[0].x, 1.5 * kDpi, 1e-6) && l.points[0].y == l.points[1].y) {
                // The sheet's height is the length of the page along the paper, so every frame
                // line ends 0.02 inch past it.
                EXPECT_DOUBLE_EQ(l.points[1].x, (k.height + 0.02) * kDpi);
            }
        // The titles, at x 0.25 across from their tracks.
        struct Title {
            const char* text;
            double at;
        } titles[] = {{"DATATRACK 1", 0.75}, {"SLIDE/ROTATE", 1.5}, {"DEPTH", 1.65},
                      {"DATATRACK 2", 4.0},  {"POROSITY", 6.5},     {"GRAIN SIZE", 7.2},
                      {"ROUNDNESS", 7.57},   {"SORTING", 7.6875},   {"SNEIDER", 7.8125}};
        for (const Title& t : titles) {
            auto call = b.doc().findText(t.text);
            ASSERT_TRUE(call) << t.text;
            EXPECT_EQ(call->x, px(0.25)) << t.text;
            EXPECT_EQ(call->y, px(k.Y0 + t.at)) << t.text;
        }
        // The porosity scale's top label sits at the top of its track, Y0 + 6.25.
        EXPECT_EQ(b.doc().findText(">24")->y, px(k.Y0 + 6.25));
    }
}

TEST(PrintNarrowLog, LowPorosityTitle) {
    Body b;
    b.rig = std::make_unique<PrintRig>(b.well.session);
    b.rig->options.lowPorosity = true;
    b.rig->options.from = 1000;
    // A range with from equal to to prints a single step.
    b.rig->options.to = 1000;
    PrintNarrowLog(b.rig->ctx);
    EXPECT_TRUE(b.doc().findText(">12"));
    EXPECT_FALSE(b.doc().findText(">24"));
}

TEST(PrintNarrowLog, DepthNumbersWhereTheRoundedDepthIsAMultipleOfFive) {
    Body b({1200, 1300});
    ASSERT_EQ(b.run(1203.5, 1221), PartResult::Done);
    std::vector<std::string> numbers;
    const double Y0 = trackOrigin(8.5);
    for (const Call& t : b.doc().of(Op::Text))
        if (t.font.bold && t.y == static_cast<int>(std::trunc((Y0 + 1.61) * kDpi)))
            numbers.push_back(t.text);
    // The expected texts match rounding halves to the even neighbour: 1209.5 and 1210.5 both give
    // 1210, and 1219.5 and 1220.5 both give 1220. 1204.5 gives 1204 and 1214.5 gives 1214, so
    // neither is printed.
    EXPECT_EQ(numbers, (std::vector<std::string>{" 1209.5", " 1210.5", " 1219.5", " 1220.5"}));
    // The number of the step starting at X is written from X - 0.125.
    const Call n = *b.doc().findText(" 1209.5");
    // 1209.5 is six steps past 1203.5, so its step starts at 1.5 + 6c = 2.484 inches and its
    // number at 2.359.
    EXPECT_EQ(n.x, static_cast<int>(std::trunc((1.5 + 6 * c - 0.125) * kDpi)));
    EXPECT_EQ(n.font.size, 8);
}

TEST(PrintNarrowLog, MarksAndCells) {
    const double Y0 = 0.15, X = 1.5;
    struct Case {
        const char* name;
        std::function<void(DepthRecord&)> set;
        // Each pair gives two opposite corners in the order the fill was drawn, so porosity cells
        // run from the lower edge up.
        std::vector<std::pair<Point, Point>> gray; // the RGB (50, 50, 50) cells, inches
    } cases[] = {
        {"S0A fills the step",
         [](DepthRecord& r) { r.TopMark.set("S0A"); },
         {{{X, Y0 + 1.5}, {X + c, Y0 + 1.6}}}},
        {"S55 its second half",
         [](DepthRecord& r) { r.TopMark.set("S55"); },
         {{{X + 0.5 * c, Y0 + 1.5}, {X + c, Y0 + 1.6}}}},
        {"S3 has no length", [](DepthRecord& r) { r.TopMark.set("S3"); }, {}},
        {"porosity 0 to 6 %",
         [](DepthRecord& r) { r.PercentPorosity = 1; },
         {{{X, Y0 + 6.875}, {X + c, Y0 + 6.75}}}},
        {"porosity 24 to 30 %",
         [](DepthRecord& r) { r.PercentPorosity = 16; },
         {{{X, Y0 + 6.375}, {X + c, Y0 + 6.25}}}},
        {"very coarse",
         [](DepthRecord& r) { r.GrainSize = 1; },
         {{{X, Y0 + 7.5625}, {X + c, Y0 + 7.5625 - 0.625 / 6}}}},
        {"silt",
         [](DepthRecord& r) { r.GrainSize = 32; },
         {{{X, Y0 + 7.5625 - 5 * 0.625 / 6}, {X + c, Y0 + 7.5625 - 6 * 0.625 / 6}}}},
    };
    for (const Case& k : cases) {
        Body b;
        DepthRecord r;
        k.set(r);
        b.well.records({{0, r}});
        ASSERT_EQ(b.run(1000, 1000), PartResult::Done);
        std::vector<std::pair<Point, Point>> gray;
        // Only the cell-gray fills count; the coordinates are turned back into inches for
        // comparison.
        for (const Call& f : b.doc().of(Op::FillBox, [](const Call& f) { return f.color == kCellGray; }))
            gray.emplace_back(Point{f.points[0].x / kDpi, f.points[0].y / kDpi},
                              Point{f.points[1].x / kDpi, f.points[1].y / kDpi});
        // The counts are checked before indexing, so a missing cell fails here rather than reading
        // past the end.
        ASSERT_EQ(gray.size(), k.gray.size()) << k.name;
        for (std::size_t j = 0; j < gray.size(); ++j) {
            EXPECT_NEAR(gray[j].first.x, k.gray[j].first.x, 1e-9) << k.name;
            EXPECT_NEAR(gray[j].first.y, k.gray[j].first.y, 1e-9) << k.name;
            EXPECT_NEAR(gray[j].second.x, k.gray[j].second.x, 1e-9) << k.name;
            EXPECT_NEAR(gray[j].second.y, k.gray[j].second.y, 1e-9) << k.name;
        }
    }
}

TEST(PrintNarrowLog, CodesOutsideTheTablesDrawNothing) {
    auto drawing = [](const DepthRecord& r) {
        Body b;
        b.well.records({{0, r}});
        b.run(1000, 1000);
        std::vector<std::string> texts = b.doc().texts();
        return std::make_pair(b.doc().calls.size(), texts);
    };
    DepthRecord blank;
    DepthRecord outside;
    outside.Roundness = 5;
    outside.Sorting = 4;
    outside.PorosityType = 10;
    outside.SneiderIndex = 11;
    outside.OilStain = 5;
    outside.TopMark.set("X1");
    outside.BottomMark.set("Q");
    // A record with out-of-table codes must leave the same number of calls and the same texts as a
    // blank one; positions are not compared.
    EXPECT_EQ(drawing(outside), drawing(blank));
}

TEST(PrintNarrowLog, DepthTextsAsTheScreenShowsThemBesideTheDepthNumbers) {
    const double Y0 = 0.15;
    // Depth texts share the row of the depth numbers and are told apart by not being bold.
    const int row = static_cast<int>(std::trunc((Y0 + 1.61) * kDpi));
    struct Case {
        int step;              // 0 is 1000 m, a depth with a number
        const char* depthText; // as stored
        bool number;           // the step's depth number is printed
        const char* shown;     // the depth text printed, or nothing
        bool afterNumber;      // the text follows the number instead of starting at the step
    } cases[] = {
        {0, "-950", true, "-950", true},
        {0, " -950 ", true, "-950", true},
        {2, "-952", false, "-952", false},
        {0, "950", true, nullptr, false}, // the screen shows only texts that begin with "-"
        {0, "", true, nullptr, false},
    };
    for (const Case& k : cases) {
        Body b;
        DepthRecord r;
        r.DepthText.set(k.depthText);
        b.well.records({{k.step, r}});
        ASSERT_EQ(b.run(1000, 1004), PartResult::Done);
        const double X = 1.5 + k.step * c;
        // Depth numbers are written with one leading blank.
        const auto number = b.doc().findText(" " + std::to_string(1000 + k.step));
        EXPECT_EQ(number.has_value(), k.number) << k.depthText;
        std::vector<Call> texts;
        for (const Call& t : b.doc().of(Op::Text, [&](const Call& t) { return t.y == row && !t.font.bold; }))
            texts.push_back(t);
        if (!k.shown) {
            EXPECT_TRUE(texts.empty()) << k.depthText;
            continue;
        }
        ASSERT_EQ(texts.size(), 1u) << k.depthText;
        const Call& t = texts[0];
        EXPECT_EQ(t.text, k.shown);
        EXPECT_EQ(t.font, *fontForCode(2));
        if (k.afterNumber) {
            ASSERT_TRUE(number);
            // The number ends at its x plus its measured width; the text must start after that but
            // within 0.1 inch of it.
            const double numberEnd = number->x + b.doc().textWidth(number->text, number->font);
            EXPECT_GT(t.x, numberEnd) << "the text does not cover the number";
            EXPECT_LT(t.x, numberEnd + 0.1 * kDpi);
        } else {
            // Without a number, the text starts at its step's start, truncated to pixels.
            EXPECT_EQ(t.x, static_cast<int>(std::trunc(X * kDpi)));
        }
    }
}

TEST(PrintNarrowLog, NothingReachesIntoThePrintersMarginsAcrossThePage) {
    // Records that fill the lowest bands: rock index, sorting and roundness letters.
    struct Case {
        const char* name;
        double margin; // the printer's unprintable margin on every side
        bool cutSheet;
        // With margins, the tracks are pushed so that they end at the printable edge: for 0.25
        // inch, Y0 = 8.5 − 0.5 − kBodyAcross.
        double Y0;
    } cases[] = {
        {"continuous letter without margins", 0, false, 0.15},
        {"cut-sheet letter PDF", 0.25, true, 8.5 - 0.5 - kBodyAcross},
        {"a queue with 0.21 inch margins", 0.21, false, 8.5 - 0.42 - kBodyAcross},
        {"a queue with 0.21 inch margins on cut sheets", 0.21, true, 8.5 - 0.42 - kBodyAcross},
    };
    for (const Case& k : cases) {
        Body b;
        DepthRecord r;
        r.SneiderIndex = 7;
        r.Sorting = 1;
        r.Roundness = 3;
        r.GrainSize = 63;
        b.well.records({{0, r}, {1, r}});
        b.rig = std::make_unique<PrintRig>(b.well.session, 8.5, 11, kDpi, k.margin);
        b.rig->options.cutSheet = k.cutSheet;
        b.rig->job.CutSheetMargin = cutSheetMarginFor(k.margin);
        b.rig->options.from = 1000;
        b.rig->options.to = 1010;
        ASSERT_EQ(PrintNarrowLog(b.rig->ctx), PartResult::Done) << k.name;
        // The printable extent across the page, e.g. for 0.21 inch margins (8.5 − 0.42) × 600 =
        // 4848 pixels.
        const double bottom = (8.5 - 2 * k.margin) * kDpi;
        // The tracks' last border is where the tracks end.
        const double border = (k.Y0 + tracks::kEnd) * kDpi;
        const auto frame = frameFrom(b.doc(), 1, 1.5);
        ASSERT_FALSE(frame.empty()) << k.name;
        // The multiset is ordered by across position first, so its last entry is the frame line
        // furthest across.
        EXPECT_NEAR(std::get<0>(*frame.rbegin()), border, 1) << k.name;
        for (const Call& call : b.doc().calls) {
            // Erasing in white may run off the page; clipped drawing stays inside track 2.
            if ((call.op == Op::FillBox && call.color == kWhite) || call.clipped || call.op == Op::SetClip ||
                call.op == Op::ClearClip)
                continue;
            double low = 0, high = 0;
            if (call.op == Op::Text) {
                low = call.y;
                // The text's top is at y, and its extent is estimated from the point size: 8
                // points gives 8 / 72 × 600 × 1.12 ≈ 74.7 pixels.
                high = call.y + call.font.size / 72 * kDpi * 1.12; // Arial's ascent and descent
            } else {
                low = high = call.points[0].y;
                for (const Point& p : call.points) {
                    low = std::min(low, p.y);
                    high = std::max(high, p.y);
                }
                // A stroke reaches half its pen width beyond its points on each side.
                low -= call.pen.width / 2.0;
                high += call.pen.width / 2.0;
            }
            EXPECT_GE(low, 0) << k.name << ": " << call.text;
            EXPECT_LE(high, bottom) << k.name << ": " << static_cast<int>(call.op) << " " << call.text;
        }
    }
}

// 0.3 inch margins leave 8.5 − 0.6 = 7.9 inches across, less than the 7.95 the tracks need, so the
// run stops before any drawing.
TEST(PrintNarrowLog, MarginsTooWideForTheTracksAreRefusedBeforeAnythingIsDrawn) {
    Body b;
    b.rig = std::make_unique<PrintRig>(b.well.session, 8.5, 11, kDpi, 0.3);
    b.rig->options.from = 1000;
    b.rig->options.to = 1010;
    EXPECT_EQ(PrintNarrowLog(b.rig->ctx), PartResult::Refused);
    ASSERT_EQ(b.rig->gateway.texts().size(), 1u);
    EXPECT_EQ(b.rig->gateway.texts()[0], std::string(kTracksTooWide) +
                                             ": the tracks need 7.95 inches across and the printer's margins "
                                             "leave 7.9 inches");
    EXPECT_TRUE(b.doc().calls.empty());
}

TEST(PrintNarrowLog, OilStainSigns) {
    struct Case {
        int code;
        std::vector<Op> ops;
        std::vector<std::optional<Color>> fills;
    } cases[] = {
        {1, {Op::Arc}, {std::nullopt}},
        {2, {Op::Ellipse}, {std::nullopt}},
        {3, {Op::Ellipse, Op::Arc}, {kBlack, kWhite}},
        {4, {Op::Ellipse}, {kBlack}},
    };
    for (const Case& k : cases) {
        Body b;
        DepthRecord r;
        r.OilStain = static_cast<std::uint8_t>(k.code);
        b.well.records({{0, r}});
        b.run(1000, 1000);
        std::vector<Op> ops;
        std::vector<std::optional<Color>> fills;
        for (const Call& call : b.doc().calls)
            if (call.op == Op::Arc || call.op == Op::Ellipse) {
                ops.push_back(call.op);
                fills.push_back(call.fill);
                // The radius is c / 3.3 ≈ 0.0497 inch (about 29.8 pixels), and the sign is centred
                // in the step at 1.5 + c/2.
                EXPECT_NEAR(call.rx, c / 3.3 * kDpi, 1e-6);
                EXPECT_NEAR(call.points[0].x, (1.5 + c / 2) * kDpi, 1e-6);
                EXPECT_EQ(call.pen.width, kDpi / 300);
            }
        EXPECT_EQ(ops, k.ops) << k.code;
        EXPECT_EQ(fills, k.fills) << k.code;
    }
}

TEST(PrintNarrowLog, TextRecordsInUseOnly) {
    struct Case {
        std::int16_t inUse;
        bool drawn;
    } cases[] = {{-1, true}, {0, false}, {1, false}};
    for (const Case& k : cases) {
        Body b;
        EngTextRecord e;
        e.InUse = k.inUse;
        e.FontSize = 8;
        e.Height = 400;
        e.Width = 2400;
        e.LabelTop = 300;
        // The expectations show that the leading ".R" is not printed and that the box is aligned
        // right.
        e.Text.set(".RTrip at 1000 m");
        writeEngText(b.well.session.file(".etxt"), 1, e);
        DepthRecord r;
        r.EngTextRecNo[0] = 1;
        b.well.records({{0, r}});
        b.run(1000, 1000);
        const auto boxes = b.doc().of(Op::TextBox);
        ASSERT_EQ(boxes.size(), k.drawn ? 1u : 0u) << k.inUse;
        if (!k.drawn)
            continue;
        const Call& t = boxes[0];
        EXPECT_EQ(t.text, "Trip at 1000 m");
        EXPECT_EQ(t.align, TextAlign::Right);
        // LabelTop 300 / 15 × 1.5 / 150 = 0.2 inch below Y0, so the top is 90 + 120 = 210 pixels.
        const double top = 0.15 * kDpi + (300.0 / 15) * 1.5 / 150 * kDpi;
        EXPECT_EQ(t.x, px(1.5));
        EXPECT_EQ(t.y, static_cast<int>(std::nearbyint(top)));
        // Width 2400 at 1440 per inch is 1.667 inches, and ×1.1 that is 1.833; the right edge is
        // 900 + 1100 = 2000 pixels.
        EXPECT_EQ(t.right, static_cast<int>(std::nearbyint(1.5 * kDpi + 2400.0 * kDpi / 1440 * 1.1)));
        // Height 400 / 1440 inch is 166.67 pixels, so the bottom is 210 + 166.67, rounded to 377.
        EXPECT_EQ(t.bottom, static_cast<int>(std::nearbyint(top + 400.0 * kDpi / 1440)));
        // 0.164042 × 0.683 × 72 ≈ 8.07 points.
        EXPECT_NEAR(t.font.size, c * 0.683 * 72, 1e-9); // sizes 6 to 8, printed at the display scale
    }
}

TEST(PrintNarrowLog, ContinuousPaperRunsOnWithoutASeam) {
    struct Case {
        double margin; // the printer's unprintable margin
        double Y0;
        double length; // the page: where the printable part along the paper ends
    } cases[] = {{0, 0.15, 11}, {0.21, 8.5 - 0.42 - kBodyAcross, 11 - 0.42}};
    for (const Case& k : cases) {
        Body b;
        b.rig = std::make_unique<PrintRig>(b.well.session, 8.5, 11, kDpi, k.margin);
        b.rig->options.from = 1000;
        b.rig->options.to = 1100;
        ASSERT_EQ(PrintNarrowLog(b.rig->ctx), PartResult::Done);
        ASSERT_GE(b.doc().pageNumber(), 2);
        EXPECT_NEAR(b.rig->job.PageLength, k.length, 1e-9);
        // The depth grid lines across data track 1 of each page.
        auto gridOf = [&](int page) {
            std::vector<double> xs;
            for (const Call& l : b.doc().onPage(page))
                if (l.op == Op::Line && l.points[0].x == l.points[1].x &&
                    testing::near(l.points[0].y, k.Y0 * kDpi, 1e-6) &&
                    testing::near(l.points[1].y, (k.Y0 + 1.5) * kDpi, 1e-6))
                    xs.push_back(l.points[0].x / kDpi);
            return xs;
        };
        const std::vector<double> one = gridOf(1), two = gridOf(2);
        // The steps drawn again at the start of page 2 lie exactly one page length earlier: what
        // reached past the printable part of page 1 shows on page 2.
        std::vector<double> overlap1, overlap2;
        // The grid lines of page 1 in its last eleven steps are shifted back by one page length,
        // so they can be compared with the lines page 2 draws at negative x.
        for (double x : one)
            if (x >= k.length - 11 * c - 1e-9)
                overlap1.push_back(x - k.length);
        for (double x : two)
            if (x < 0)
                overlap2.push_back(x);
        ASSERT_FALSE(overlap2.empty()) << k.margin;
        ASSERT_EQ(overlap1.size(), overlap2.size()) << k.margin;
        for (std::size_t j = 0; j < overlap1.size(); ++j)
            EXPECT_NEAR(overlap1[j], overlap2[j], 1e-9) << k.margin;
        // The last grid line of page 1 lies within one step of the page end, so no gap opens at
        // the seam.
        EXPECT_GT(one.back(), k.length - c) << "page 1 runs to its end";
        // Page 2 has its own frame, starting where the re-drawn steps start.
        EXPECT_FALSE(frameFrom(b.doc(), 2, overlap2.front()).empty()) << k.margin;
    }
}

TEST(PrintNarrowLog, ACutSheetEndsWhereItsLastStepStillLiesInThePrintablePart) {
    // A 10 x 12 inch sheet with 0.6 inch margins: the usual end, 12 - 2 x 0.6 = 10.8 inches, is
    // the very edge of the printable part.
    Body b;
    b.rig = std::make_unique<PrintRig>(b.well.session, 10, 12, kDpi, 0.6);
    b.rig->options.cutSheet = true;
    b.rig->job.CutSheetMargin = cutSheetMarginFor(0.6);
    b.rig->options.from = 1000;
    b.rig->options.to = 1100;
    ASSERT_EQ(PrintNarrowLog(b.rig->ctx), PartResult::Done);
    const auto white =
        b.doc().of(Op::FillBox, [](const Call& f) { return f.color == kWhite && f.page == 1; });
    ASSERT_EQ(white.size(), 1u);
    // Everything left of the erased part is drawn inside the printable 10.8 inches.
    EXPECT_LE(white[0].points[0].x, 10.8 * kDpi);
    // The erased part starts within two steps short of the printable 10.8 inches.
    EXPECT_GT(white[0].points[0].x, (10.8 - 2 * c) * kDpi);
}

TEST(PrintNarrowLog, ProgressCountsTheStepsOfTheRangeOnce) {
    Body b;
    zel::testing::RecordingProgress progress;
    b.rig = std::make_unique<PrintRig>(b.well.session);
    b.rig->ctx.progress = &progress;
    b.rig->options.from = 1000;
    b.rig->options.to = 1100;
    ASSERT_EQ(PrintNarrowLog(b.rig->ctx), PartResult::Done);
    ASSERT_GE(b.doc().pageNumber(), 2); // the page break draws steps again
    ASSERT_GE(progress.steps.size(), 3u);
    // 1000 to 1100 inclusive is 101 steps; the count only rises even though the page break draws
    // some steps again.
    EXPECT_EQ(progress.steps.front(), (std::pair<long, long>{0, 101}));
    EXPECT_EQ(progress.steps.back(), (std::pair<long, long>{101, 101}));
    for (std::size_t k = 1; k < progress.steps.size(); ++k) {
        EXPECT_GT(progress.steps[k].first, progress.steps[k - 1].first);
        EXPECT_EQ(progress.steps[k].second, 101);
    }
}

TEST(PrintNarrowLog, LinesKeepTheirWidthOnPaperAtEveryResolution) {
    // The frame's lines of 1, 2 and 3 pixels are 1/300, 2/300 and 3/300 inch wide at any resolution.
    for (int dpi : {300, 600, 1200, 2400}) {
        Body b;
        ASSERT_EQ(b.run(1000, 1000, 8.5, 11, dpi), PartResult::Done);
        std::map<double, int> widthAt; // across position of a frame line, inches -> device pixels
        for (const Call& l : b.doc().of(Op::Line))
            if (l.points[0].y == l.points[1].y && testing::near(l.points[0].x, 1.5 * dpi, 1e-6))
                widthAt[std::nearbyint(l.points[0].y / dpi * 1000) / 1000] = l.pen.width;
        // E.g. at 2400 dpi the widths are 16, 8 and 24 pixels.
        EXPECT_EQ(widthAt[0.15], 2 * dpi / 300) << dpi; // the edge of data track 1
        EXPECT_EQ(widthAt[0.3], dpi / 300) << dpi;      // a dotted division
        EXPECT_EQ(widthAt[1.75], 3 * dpi / 300) << dpi; // the depth track's border
    }
}

TEST(PrintNarrowLog, CutSheetsEndShortOfTheMarginsAndRepeatTheStep) {
    Body b;
    b.rig = std::make_unique<PrintRig>(b.well.session);
    b.rig->options.cutSheet = true;
    b.rig->job.CutSheetMargin = 0.57;
    b.rig->options.from = 1000;
    b.rig->options.to = 1100;
    ASSERT_EQ(PrintNarrowLog(b.rig->ctx), PartResult::Done);
    // The first step starting at or beyond 11 - 2 x 0.57 = 9.86 inches ends the page.
    const int k = static_cast<int>(std::ceil((9.86 - 1.5) / c));
    const double X = 1.5 + k * c;
    const auto white =
        b.doc().of(Op::FillBox, [](const Call& f) { return f.color == kWhite && f.page == 1; });
    ASSERT_EQ(white.size(), 1u);
    EXPECT_NEAR(white[0].points[0].x / kDpi, X + 0.014, 1e-9);
    // The erase runs across the page from 0.1 inch before Y0 to 8.6 past it, and along the page to
    // 11.02.
    EXPECT_NEAR(white[0].points[0].y / kDpi, 0.15 - 0.1, 1e-9);
    EXPECT_NEAR(white[0].points[1].x / kDpi, 11.02, 1e-9);
    EXPECT_NEAR(white[0].points[1].y / kDpi, 0.15 + 8.6, 1e-9);
    // That step starts the next page at 0: its depth grid line is drawn at x 0 on page 2.
    bool atZero = false;
    for (const Call& l : b.doc().onPage(2))
        atZero = atZero ||
                 (l.op == Op::Line && std::fabs(l.points[0].x) < 1e-6 && std::fabs(l.points[1].x) < 1e-6);
    EXPECT_TRUE(atZero);
}

TEST(PrintNarrowLog, TheLogEndsWithTheGridErasedBeyondTheLastStep) {
    Body b;
    ASSERT_EQ(b.run(1000, 1003), PartResult::Done);
    const Call last = b.doc().of(Op::FillBox).back();
    EXPECT_EQ(last.color, kWhite);
    // Four steps, 1000 to 1003, end at 1.5 + 4c; the erase starts 0.014 inch past that, at about
    // 2.170 inches.
    EXPECT_NEAR(last.points[0].x / kDpi, 1.5 + 4 * c + 0.014, 1e-9);
    EXPECT_NEAR(last.points[1].x / kDpi, 11.02, 1e-9);
    EXPECT_EQ(b.doc().pageNumber(), 1); // the page stays open
}

TEST(PrintNarrowLog, WithoutAVisibleTvdTheBandCollapsesOntoTrackTwo) {
    Body b;
    ASSERT_EQ(b.run(1000, 1001), PartResult::Done);
    const auto clips = b.doc().of(Op::SetClip);
    ASSERT_EQ(clips.size(), 2u);
    // With no TVD curve, every corner of the first clip lies on the top border of track 2, Y0 +
    // 1.8.
    for (const Point& p : clips[0].points)
        EXPECT_EQ(p.y, px(0.15 + 1.8));
    // No well path is drawn.
    for (const Call& l : b.doc().of(Op::Line))
        EXPECT_NE(l.pen.width, 15);
}

TEST(PrintNarrowLog, TheBandFollowsThePathWithinTrackTwo) {
    Body b;
    b.well.curve(4, ".TVD", 2, "TVD");
    b.well.interval(4, 1, "1000", "1100", "1100-1000");
    b.well.constant(".TVD", 1050);
    DepthRecord r;
    r.LithUpper = 3;
    r.LithLower = 3;
    b.well.records({{1, r}});
    ASSERT_EQ(b.run(1000, 1001), PartResult::Done);
    // The constant TVD of 1050 lies halfway through the 1000–1100 interval, so the path sits at
    // half of track 2's 4.45 × 600 = 2670 pixels, i.e. 1335.
    const double mid = (0.15 + 1.8) * kDpi + 1335; // the path in the middle of track 2
    const auto clips = b.doc().of(Op::SetClip);
    ASSERT_EQ(clips.size(), 2u);
    const auto& q = clips[1].points;
    // The clip for step 1 reaches 0.007 inch past each end of the step, and 1.8c inches (about
    // 177.2 pixels) above and below the path.
    EXPECT_EQ(q[0], (Point{static_cast<double>(px(1.5 + c - 0.007)), std::nearbyint(mid - 1.8 * c * kDpi)}));
    EXPECT_EQ(q[2],
              (Point{static_cast<double>(px(1.5 + 2 * c + 0.007)), std::nearbyint(mid + 1.8 * c * kDpi)}));
    // The well path, 0.025 inch wide, from the step's start to its end.
    const auto path = b.doc().of(Op::Line, [](const Call& l) { return l.pen.width == 15; });
    // Steps 0 and 1 each draw one segment, so index 1 is the segment of the step that holds the
    // record.
    ASSERT_EQ(path.size(), 2u); // one a step
    EXPECT_NEAR(path[1].points[0].x, (1.5 + c) * kDpi, 1e-6);
    EXPECT_NEAR(path[1].points[0].y, std::nearbyint(mid), 1e-9);
    EXPECT_NEAR(path[1].points[1].x, (1.5 + 2 * c) * kDpi, 1e-6);
    // The sandstone dots are drawn under the clip.
    const auto dots = b.doc().of(Op::Point);
    ASSERT_FALSE(dots.empty());
    // Lithology 3 draws its dots as points, all under the band's clip.
    for (const Call& d : dots)
        EXPECT_TRUE(d.clipped);
}

TEST(PrintNarrowLog, PaperAndResolutionChecks) {
    struct Case {
        double width, height;
        int dpi;
        const char* message;
        const char* caption;
    } cases[] = {
        {8.27, 11.69, 600, "Please select 8.5 wide paper", "Paper Size Error"},
        {8.5, 11, 150, "Please select x & y resolution 180dpi or higher", "Resolution Error"},
        {8.5, 11, 179, "Please select x & y resolution 180dpi or higher", "Resolution Error"},
    };
    for (const Case& k : cases) {
        Body b;
        EXPECT_EQ(b.run(1000, 1100, k.width, k.height, k.dpi), PartResult::Refused);
        ASSERT_EQ(b.rig->gateway.texts(), std::vector<std::string>{k.message});
        EXPECT_EQ(b.rig->gateway.shown[0].icon, Icon::Information);
        EXPECT_TRUE(b.doc().calls.empty());
    }
    Body ok;
    // 180 dpi is the lowest resolution accepted.
    EXPECT_EQ(ok.run(1000, 1000, 8.5, 11, 180), PartResult::Done);
    // Cut-sheet margins that leave no room for a step would never end a page.
    Body wide;
    wide.rig = std::make_unique<PrintRig>(wide.well.session);
    wide.rig->options.cutSheet = true;
    // These margins leave 11 − 2 × 5.45 = 0.1 inch along the page.
    wide.rig->job.CutSheetMargin = 5.45;
    wide.rig->options.from = 1000;
    wide.rig->options.to = 1100;
    EXPECT_EQ(PrintNarrowLog(wide.rig->ctx), PartResult::Refused);
    EXPECT_EQ(wide.rig->gateway.texts(), std::vector<std::string>{kMarginsTooWide});
}

TEST(PrintNarrowLog, AMissingDataFileEndsTheRunWithAMessage) {
    Body b;
    std::filesystem::remove(b.well.paths.data);
    EXPECT_EQ(b.run(1000, 1100), PartResult::Refused);
    // A missing data file is refused with the log error message rather than failing the printer.
    EXPECT_EQ(b.rig->gateway.texts(), std::vector<std::string>{kNarrowLogError});
}

} // namespace
} // namespace zel::print
