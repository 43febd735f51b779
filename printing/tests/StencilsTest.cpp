#include "printing/Stencils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "printing/RecordingPrintSurface.h"

namespace zel::print {
namespace {

constexpr int kDpi = 1800; // ten pixels to the grid unit of 1/180 inch
constexpr double c = 0.164042;

struct Stencil {
    RecordingPrintSurface doc{8.5, 11, kDpi};
    PrintCanvas cv{doc};
    double inches(double px) const { return px / kDpi; }
};

// Along positions (grid units from s) of the points drawn in one half band.
std::vector<double> pointGrid(const RecordingPrintSurface& doc, double s, double yLow, double yHigh) {
    std::vector<double> out;
    for (const Call& p : doc.of(Op::Point)) {
        const double y = p.points[0].y / kDpi;
        if (y >= yLow && y <= yHigh)
            out.push_back(std::round((p.points[0].x / kDpi - s) * 180));
    }
    return out;
}

TEST(Lithologies, SandstoneRowsAreStaggeredBetweenTheHalves) {
    Stencil st;
    const double r = 2, s = 1;
    Lithologies(st.cv, 3, 3, 1, c, r, s);
    // Half 1 lies across r - c .. r - c/2, half 2 across r - c/2 .. r.
    EXPECT_EQ(pointGrid(st.doc, s, r - c, r - c / 2), (std::vector<double>{33, 67, 101, 135}));
    EXPECT_EQ(pointGrid(st.doc, s, r - c / 2, r), (std::vector<double>{50, 84, 118}));
    // The dots are 2 pixels of 300 per inch wide at any resolution.
    for (const Call& p : st.doc.of(Op::Point))
        EXPECT_EQ(p.pen.width, 2 * kDpi / 300);
}

TEST(Lithologies, ColourOnlyAddsBackgrounds) {
    struct Case {
        int code;
        int colour;
        std::vector<Color> fills; // the filled boxes of one half, in order
    } cases[] = {
        {3, 1, {rgb(255, 255, 0)}},
        {3, 0, {}},        // sandstone without colour: only its points
        {26, 0, {kBlack}}, // coal is black with or without colour
        {26, 1, {kBlack}},
        {29, 0, {kWhite, kWhite, kWhite, kWhite, kWhite, kWhite}}, // igneous acidic: white boxes
        {29,
         1,
         {rgb(210, 0, 0), rgb(210, 0, 0), rgb(210, 0, 0), rgb(210, 0, 0), rgb(210, 0, 0), rgb(210, 0, 0),
          rgb(210, 0, 0)}},
        {34, 1, {}}, // "Delete" draws nothing
        {40, 1, {}}, // outside the table
    };
    for (const Case& k : cases) {
        Stencil st;
        Lithologies(st.cv, static_cast<std::uint8_t>(k.code), 34, k.colour, c, 2, 1);
        std::vector<Color> fills;
        for (const Call& f : st.doc.of(Op::FillBox))
            fills.push_back(f.color);
        EXPECT_EQ(fills, k.fills) << "code " << k.code << " colour " << k.colour;
    }
}

TEST(Lithologies, HalvesTakeTheirOwnCodes) {
    Stencil both;
    Lithologies(both.cv, 34, 34, 1, c, 2, 1);
    EXPECT_TRUE(both.doc.calls.empty());
    Stencil upper;
    Lithologies(upper.cv, 3, 34, 1, c, 2, 1);
    EXPECT_EQ(pointGrid(upper.doc, 1, 2 - c, 2 - c / 2).size(), 4u);
    EXPECT_TRUE(pointGrid(upper.doc, 1, 2 - c / 2 + 1e-9, 2).empty());
}

TEST(Lithologies, ExtraCodesDrawLikeTheirTwins) {
    auto draw = [](int code) {
        Stencil st;
        Lithologies(st.cv, static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(code), 1, c, 2, 1);
        std::vector<std::pair<Point, Point>> lines;
        for (const Call& l : st.doc.of(Op::Line))
            lines.emplace_back(l.points[0], l.points[1]);
        return std::make_pair(lines, st.doc.of(Op::FillBox).front().color);
    };
    EXPECT_EQ(draw(37), draw(9));
    EXPECT_EQ(draw(38), draw(11));
}

// The glyph of one symbol byte at (1, 1).
RecordingPrintSurface glyph(int code, int colour) {
    RecordingPrintSurface doc(8.5, 11, kDpi);
    PrintCanvas cv(doc);
    drawSymbolGlyph(cv, static_cast<std::uint8_t>(code), 1, 1, colour);
    return doc;
}

TEST(Glyphs, StringersWithoutColourKeepOnlyTheirLines) {
    struct Case {
        int code;
        std::size_t fills, lines, boxes, points;
    } cases[] = {
        {55, 0, 3, 0, 0}, // top line and two strokes
        {57, 0, 0, 1, 4}, // outline and four points
        {51, 0, 5, 0, 0}, // two lines and three ticks
    };
    for (const Case& k : cases) {
        RecordingPrintSurface mono = glyph(k.code, 0);
        EXPECT_EQ(mono.of(Op::FillBox).size(), k.fills) << k.code;
        EXPECT_EQ(mono.of(Op::Line).size(), k.lines) << k.code;
        EXPECT_EQ(mono.of(Op::Box).size(), k.boxes) << k.code;
        EXPECT_EQ(mono.of(Op::Point).size(), k.points) << k.code;
        RecordingPrintSurface colour = glyph(k.code, 1);
        EXPECT_EQ(colour.of(Op::FillBox).size(), 1u) << k.code;
    }
}

TEST(Glyphs, SideriteTicksLeanTheOtherWay) {
    auto lean = [](int code) {
        RecordingPrintSurface doc = glyph(code, 0);
        // The ticks are the lines that cross the bar (their ends differ across).
        std::set<int> signs;
        for (const Call& l : doc.of(Op::Line))
            if (l.points[0].y != l.points[1].y)
                signs.insert((l.points[1].x - l.points[0].x) > 0 ? 1 : -1);
        return signs;
    };
    EXPECT_EQ(lean(51), (std::set<int>{-1}));
    EXPECT_EQ(lean(52), (std::set<int>{-1}));
    EXPECT_EQ(lean(56), (std::set<int>{-1}));
    EXPECT_EQ(lean(59), (std::set<int>{1}));
}

TEST(Glyphs, LettersAndEmptyCodes) {
    struct Case {
        int code;
        const char* letter; // nullptr: nothing drawn at all
        double dy;
    } cases[] = {{64, "cx", -0.05}, {61, "e", -0.05}, {4, "B", -0.03},  {34, "m", 0},     {111, "F", -0.03},
                 {35, nullptr, 0},  {50, nullptr, 0}, {60, nullptr, 0}, {128, nullptr, 0}};
    for (const Case& k : cases) {
        RecordingPrintSurface doc = glyph(k.code, 1);
        if (!k.letter) {
            EXPECT_TRUE(doc.calls.empty()) << k.code;
            continue;
        }
        const auto texts = doc.of(Op::Text);
        ASSERT_EQ(texts.size(), 1u) << k.code;
        EXPECT_EQ(texts[0].text, k.letter);
        EXPECT_EQ(texts[0].font.size, 8);
        EXPECT_EQ(texts[0].x, kDpi);
        EXPECT_EQ(texts[0].y, static_cast<int>(std::lround((1 + k.dy) * kDpi))) << k.code;
    }
}

TEST(Accesories, SlotsSitAroundThePathAndTheFontSizeIsRestoredRounded) {
    RecordingPrintSurface doc(8.5, 11, kDpi);
    PrintCanvas cv(doc);
    cv.font.size = 13.5;
    const double m = 3;
    Accesories(cv, {3, 3, 3, 3, 3, 3}, 1, m, c, 1);
    std::vector<double> ys;
    for (const Call& l : doc.of(Op::Line))
        ys.push_back(l.points[0].y / kDpi);
    const std::vector<double> expected = {m - 2 * c + 0.02, m - 1.5 * c + 0.02, m - c + 0.02,
                                          m + 0.02,         m + 0.5 * c + 0.02, m + c + 0.02};
    ASSERT_EQ(ys.size(), expected.size());
    for (std::size_t k = 0; k < ys.size(); ++k)
        EXPECT_NEAR(ys[k], expected[k], 1e-9) << "slot " << k + 1;
    EXPECT_EQ(cv.font.size, 14); // 13.5 rounds to the even 14
}

} // namespace
} // namespace zel::print
