/*
 * Checks the curve defaults chosen by extension and units: definitions, scale ranges and the
 * default scale table, which differ between DefaultsFor::Creation and Conversion. It also checks
 * scale depth text, range parsing, snapping of depths, and interval lookup in a ScaleTable. The
 * ScaleLookup fixture fills four intervals of slot 2 with overlapping, malformed and negative
 * ranges, so both match modes and the end of the used intervals can be checked.
 */
#include "session/CurveDefaults.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// One expected definition; the integers are compared in expectDefinition with the CurveDefinition
// fields of the same names.
struct DefinitionRow {
    const char* label;
    const char* units;
    int track, linear, graphType, lineStyle, plot, aggregation;
};

// PointsPerStep is expected to be 0 for every definition; what names the case in failure messages.
void expectDefinition(const CurveDefinition& d, const DefinitionRow& r, const std::string& what) {
    EXPECT_EQ(d.Label.str(), r.label) << what;
    EXPECT_EQ(d.CurveUnits.str(), r.units) << what;
    EXPECT_EQ(d.Track, r.track) << what;
    EXPECT_EQ(d.Linear, r.linear) << what;
    EXPECT_EQ(d.GraphType, r.graphType) << what;
    EXPECT_EQ(d.LineStyle, r.lineStyle) << what;
    EXPECT_EQ(d.PointsPerStep, 0) << what;
    EXPECT_EQ(d.PlotCurve, r.plot) << what;
    EXPECT_EQ(d.Aggregation, r.aggregation) << what;
}

// Units choose the unit text of some types: ROP is "ft/hr" in feet and "min/m" in meters, and TVD,
// BOF and TOZ follow the depth unit. Extension case does not matter (".gas2").
TEST(CurveDefaults, DefinitionsByTypeAndUnits) {
    struct Case {
        const char* extension;
        const char* units;
        DefinitionRow row;
    };
    const Case cases[] = {
        {".GAS", "meter", {"TGAS", "Units", 1, -1, -1, 2, -1, 1}},
        {".gas2", "meter", {"GAS2", "Units", 1, -1, -1, 0, -1, 1}},
        {".ROP", "feet", {"ROP", "ft/hr", 1, -1, 0, 0, -1, 1}},
        {".ROP", "meter", {"ROP", "min/m", 1, -1, 0, 0, -1, 1}},
        {".GAMMA", "meter", {"GAMMA", "API", 1, -1, -1, 0, 0, 1}},
        {".TVD", "feet", {"TVD", "ft", 2, -1, -1, 0, -1, 1}},
        {".TVD", "meter", {"TVD", "m", 2, -1, -1, 0, -1, 1}},
        {".SONIC", "meter", {"SONIC", "DeltaT", 1, -1, -1, 0, 0, 1}},
        {".SP", "meter", {"SP", "mV", 1, -1, -1, 0, 0, 1}},
        {".OI", "meter", {"OI", "", 1, -1, -1, 0, 0, 1}},
        {".CNL", "meter", {"CNL", "%", 1, -1, -1, 0, 0, 1}},
        {".BOF", "feet", {"BOF", "ft", 2, -1, -1, 0, 0, 1}},
        {".TOZ", "meter", {"TOZ", "m", 2, -1, -1, 0, 0, 1}},
    };
    for (const Case& c : cases)
        expectDefinition(defaultCurveDefinition(c.extension, c.units, DefaultsFor::Creation), c.row,
                         std::string(c.extension) + " " + c.units);
}

// A created custom curve gets a label of eight blanks. In conversion a custom extension, like the
// unknown ".DILD", gives the default-constructed definition.
TEST(CurveDefaults, PlaceholdersAndUnknownTypes) {
    CurveDefinition created = defaultCurveDefinition(".Custom5", "meter", DefaultsFor::Creation);
    expectDefinition(created, {"", "", 1, 0, 0, 0, 0, 0}, "creation");
    EXPECT_EQ(created.Label.rawView(), std::string(8, ' ')); // blank, not NUL

    EXPECT_EQ(defaultCurveDefinition(".Custom5", "meter", DefaultsFor::Conversion), CurveDefinition{});
    EXPECT_EQ(defaultCurveDefinition(".DILD", "meter", DefaultsFor::Creation), CurveDefinition{});
}

// Some types have a range only at creation (".OI") and others only at conversion (".SONIC", whose
// "300-100" runs high to low). ".FDC" and ".CNL" narrow from 0-100 to 0-60 in conversion.
TEST(CurveDefaults, ScaleRangesDifferBetweenCreationAndConversion) {
    struct Case {
        const char* extension;
        const char* creation; // nullptr: none
        const char* conversion;
    };
    const Case cases[] = {
        {".GAS", "0-100", "0-100"},   {".GAS2", "0-100", "0-100"},    {".ROP", "0-20", "0-20"},
        {".GAMMA", "0-150", "0-150"}, {".OI", "0-100", nullptr},      {".FDC", "0-100", "0-60"},
        {".CNL", "0-100", "0-60"},    {".SONIC", nullptr, "300-100"}, {".SP", nullptr, "0-200"},
        {".TVD", nullptr, nullptr},   {".TOZ", nullptr, nullptr},     {".Custom1", nullptr, nullptr},
    };
    auto text = [](const std::optional<std::string>& r) { return r ? *r : std::string("none"); };
    for (const Case& c : cases) {
        EXPECT_EQ(text(defaultScaleRange(c.extension, DefaultsFor::Creation)),
                  c.creation ? c.creation : "none")
            << c.extension;
        EXPECT_EQ(text(defaultScaleRange(c.extension, DefaultsFor::Conversion)),
                  c.conversion ? c.conversion : "none")
            << c.extension;
    }
}

// Only interval 1 is filled, and only in slots whose extension has a creation range, with the
// given depths as start and stop text. Slot 3 (.TVD), slot 5 (.Custom5), the empty slot 6 and slot
// 7 (.SONIC, conversion only) stay blank, and no slot gets interval 2.
TEST(CurveDefaults, DefaultScaleTableFillsIntervalOneOfSlotsWithARange) {
    CurveExtensions ext = {".ROP", ".gas", ".TVD", ".CNL", ".Custom5", "", ".SONIC", ".GAMMA"};
    ScaleTable t = defaultScaleTable(ext, 1000, 2000);
    const char* ranges[] = {"0-20", "0-100", "", "0-100", "", "", "", "0-150"};
    for (int slot = 1; slot <= 8; ++slot) {
        bool has = *ranges[slot - 1] != '\0';
        EXPECT_EQ(t.at(ScaleTable::Range, 1, slot).str(), ranges[slot - 1]) << slot;
        EXPECT_EQ(t.at(ScaleTable::Start, 1, slot).str(), has ? "1000" : "") << slot;
        EXPECT_EQ(t.at(ScaleTable::Stop, 1, slot).str(), has ? "2000" : "") << slot;
        EXPECT_TRUE(t.at(ScaleTable::Start, 2, slot).empty());
    }
}

// 0.2f is not exactly 0.2 but is expected as "0.2", and no locale separator may appear.
TEST(CurveDefaults, ScaleDepthTextIsShortAndLocaleFree) {
    EXPECT_EQ(scaleDepthText(1000), "1000");
    EXPECT_EQ(scaleDepthText(1000.5f), "1000.5");
    EXPECT_EQ(scaleDepthText(0.2f), "0.2");
}

// The separator is a "-" after the first character, so a leading minus belongs to the low value:
// "-50-50" gives -50 and 50, while "-100" has no separator and fails. Surrounding blanks are
// allowed, and "0-" gives a high of 0.
TEST(CurveDefaults, ParseScaleRange) {
    struct Case {
        const char* text;
        bool valid;
        double low, high;
    };
    const Case cases[] = {
        {"0-100", true, 0, 100},   {"300-100", true, 300, 100}, {"-50-50", true, -50, 50},
        {" 0-150 ", true, 0, 150}, {"100", false, 0, 0},        {"-100", false, 0, 0},
        {"", false, 0, 0},         {"0-", true, 0, 0},
    };
    for (const Case& c : cases) {
        auto r = parseScaleRange(c.text);
        ASSERT_EQ(r.has_value(), c.valid) << c.text;
        if (r) {
            EXPECT_EQ(*r, (ScaleRange{c.low, c.high})) << c.text;
        }
    }
}

// Results land on multiples of five steps. Step 2 snaps to tens (1005 up to 1010, 1004.9 down to
// 1000), and step 5 to multiples of 25, where 1013 is past the half at 1012.5 and goes to 1025.
// Step 1 snaps to fives, and step 0.2f to whole numbers.
TEST(CurveDefaults, SnapToFiveSteps) {
    struct Case {
        double depth, step, expected;
    };
    const Case cases[] = {
        {1003, 2, 1000}, {1998, 2, 2000}, {1005, 2, 1010}, {1004.9, 2, 1000}, {1012, 5, 1000},
        {1013, 5, 1025}, {1012, 1, 1010}, {1.4, 0.2f, 1},  {2.6, 0.2f, 3},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(snapToFiveSteps(c.depth, c.step), c.expected) << c.depth;
}

class ScaleLookup : public ::testing::Test {
  protected:
    void SetUp() override {
        set(1, "1000", "1500", "0-100");
        set(2, "1400", "2000", "0-500"); // overlaps the first between 1400 and 1500
        set(3, "2000", "2500", "bad");   // no "-" after the first character
        set(4, "2000", "2600", "-10-10");
    }
    void set(int i, const char* start, const char* stop, const char* range) {
        t.at(ScaleTable::Start, i, 2).set(start);
        t.at(ScaleTable::Stop, i, 2).set(stop);
        t.at(ScaleTable::Range, i, 2).set(range);
    }
    ScaleTable t;
};

// An interval holds its start but not its stop: 1000 finds interval 1, 1500 is past it, and 2600
// finds nothing. In the overlap, 1450 gives 1 with First and 2 with Last. At 2000 the malformed
// interval 3 is passed over and interval 4 is found.
TEST_F(ScaleLookup, FirstAndLastMatch) {
    struct Case {
        double depth;
        IntervalMatch match;
        int interval; // 0: none
    };
    const Case cases[] = {
        {999, IntervalMatch::First, 0},   {1000, IntervalMatch::First, 1}, {1450, IntervalMatch::First, 1},
        {1450, IntervalMatch::Last, 2},   {1500, IntervalMatch::First, 2}, {2000, IntervalMatch::First, 4},
        {2599.9, IntervalMatch::Last, 4}, {2600, IntervalMatch::Last, 0},
    };
    for (const Case& c : cases) {
        auto found = findScaleInterval(t, 2, c.depth, c.match);
        EXPECT_EQ(found ? found->interval : 0, c.interval) << c.depth;
    }
    // Without a match mode, 2100 lies only in interval 4, whose range "-10-10" parses to -10 and
    // 10.
    auto r = findScaleInterval(t, 2, 2100);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->range, (ScaleRange{-10, 10}));
    // Slot 1 has no intervals, so a depth inside slot 2's first interval finds nothing there.
    EXPECT_FALSE(findScaleInterval(t, 1, 1200)); // another slot
}

// A zero start in interval 2 ends the count, so only interval 1 counts although intervals 3 and 4
// still hold values. Slot 3 was never filled and counts 0.
TEST_F(ScaleLookup, UsedIntervalsEndAtTheFirstZeroStart) {
    EXPECT_EQ(usedScaleIntervals(t, 2), 4);
    set(2, "0", "0", "0");
    EXPECT_EQ(usedScaleIntervals(t, 2), 1);
    EXPECT_EQ(usedScaleIntervals(t, 3), 0);
}

} // namespace
} // namespace zel
