/*
 * Tests the scale change state on a five-curve metre well. It covers choosing a curve, adding and
 * deleting scale intervals, the checks on depths and scales with their messages, and copying TVD
 * intervals to marker slots. The add helper fills the four text fields the dialog binds and calls
 * add, which snaps the depths, stores the interval in the session and writes the scales file. A
 * slot holds at most ten intervals, and a deletion moves the later intervals up.
 */
#include "curves/ScaleChange.h"

#include "curves/tests/CurveWellFixture.h"
#include "session/CurveDefaults.h"

namespace zel {
namespace {

class ScaleChangeTest : public testing::CurveWell {
  protected:
    void SetUp() override {
        // .TOZ in slot 3 and .BOF in slot 5 are the marker slots that receive copies of the .TVD
        // intervals.
        open({1000, 1100, 240, "meter", {".GAS", ".TVD", ".TOZ", ".ROP", ".BOF"}});
        state.load();
    }
    // Sets the same fields the dialog's four boxes edit, then adds through the fixture's gateway.
    bool add(const char* from, const char* to, const char* low, const char* high) {
        state.fromText = from;
        state.toText = to;
        state.lowText = low;
        state.highText = high;
        return state.add(gw);
    }
    ScaleTable written() const {
        ScaleTable t;
        EXPECT_TRUE(readScaleTable(file(".scales"), t));
        return t;
    }
    ScaleChangeState state{session};
};

TEST_F(ScaleChangeTest, LoadListsCurvesAndSelectsTheFirstWithTheWellRange) {
    EXPECT_EQ(state.curves(), (std::vector<std::string>{".GAS", ".TVD", ".TOZ", ".ROP", ".BOF"}));
    EXPECT_EQ(state.current(), 0);
    EXPECT_EQ(state.fromText, "1000");
    EXPECT_EQ(state.toText, "1100");
    EXPECT_TRUE(state.lines().empty());
}

TEST_F(ScaleChangeTest, AddSnapsTheDepthsStoresTheIntervalAndWritesTheTable) {
    // 1003 and 1047 snap to 1005 and 1045, the nearest multiples of 5. The high scale 250.9 is
    // truncated to 250.
    ASSERT_TRUE(add("1003", "1047", "0", "250.9"));
    EXPECT_EQ(state.fromText, "1005");
    EXPECT_EQ(state.toText, "1045");
    ASSERT_EQ(state.lines().size(), 1u);
    // Each list line pads the start and the stop with 21 spaces before the next column.
    EXPECT_EQ(state.lines()[0], "1005" + std::string(11, ' ') + std::string(10, ' ') + "1045" +
                                    std::string(11, ' ') + std::string(10, ' ') + "0-250");
    ScaleTable t = written();
    EXPECT_EQ(t.at(ScaleTable::Start, 1, 1).str(), "1005");
    EXPECT_EQ(t.at(ScaleTable::Stop, 1, 1).str(), "1045");
    EXPECT_EQ(t.at(ScaleTable::Range, 1, 1).str(), "0-250");
    EXPECT_TRUE(gw.shown.empty());

    // This add takes interval 2. The negative low scale keeps its sign, giving -50-50.
    ASSERT_TRUE(add("1045", "1100", "-50", "50"));
    EXPECT_EQ(written().at(ScaleTable::Range, 2, 1).str(), "-50-50");
}

TEST_F(ScaleChangeTest, BadIntervalsAndScalesAreRefused) {
    struct Case {
        const char *from, *to, *low, *high, *message;
    };
    const Case cases[] = {
        {"990", "1050", "0", "100", "Please enter proper depth interval"},  // From above the top
        {"1050", "1110", "0", "100", "Please enter proper depth interval"}, // To below the bottom
        {"1050", "1050", "0", "100", "Please enter proper depth interval"}, // To not past From
        {"1060", "1040", "0", "100", "Please enter proper depth interval"},
        {"1100", "1100", "0", "100", "Please enter proper depth interval"}, // From at the bottom
        {"abc", "1050", "0", "100", "Please enter proper depth interval"},
        {"1000", "1050", "100", "100.7", "Please enter valid scales"}, // equal once truncated
    };
    for (const Case& c : cases) {
        // Each case clears the messages, so exactly one message is expected.
        gw.shown.clear();
        EXPECT_FALSE(add(c.from, c.to, c.low, c.high)) << c.from << " " << c.to;
        EXPECT_EQ(gw.texts(), std::vector<std::string>{c.message}) << c.from << " " << c.to;
    }
    EXPECT_TRUE(state.lines().empty());
    // No add succeeded, so the scales file was never created.
    EXPECT_FALSE(std::filesystem::exists(file(".scales")));
}

TEST_F(ScaleChangeTest, AnEleventhIntervalIsRefusedAsFull) {
    // Ten adds fill every interval of .GAS.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(add("1000", "1100", "0", std::to_string(10 + i).c_str()));
    ScaleTable before = written();
    // The eleventh add is refused with the full message, and neither the file nor the list
    // changes.
    EXPECT_FALSE(add("1000", "1100", "0", "99"));
    EXPECT_EQ(gw.texts().back(), "Scales for .GAS are full\n please delete a scale interval");
    EXPECT_EQ(written(), before);
    EXPECT_EQ(state.lines().size(), 10u);
}

TEST_F(ScaleChangeTest, TvdIntervalsAreCopiedToTheMarkerSlots) {
    state.select(1); // .TVD in slot 2; .TOZ in slot 3, .BOF in slot 5
    // Each TVD add copies the whole interval table of slot 2 into both marker slots, checked below
    // for every interval and item.
    ASSERT_TRUE(add("1000", "1050", "1500", "1400"));
    ASSERT_TRUE(add("1050", "1100", "1450", "1350"));
    ScaleTable t = written();
    for (int slot : {3, 5})
        for (int i = 1; i <= 10; ++i)
            for (int item = 0; item < 3; ++item)
                EXPECT_EQ(t.at(item, i, slot), t.at(item, i, 2)) << slot << " " << i;
    EXPECT_EQ(t.at(ScaleTable::Range, 2, 5).str(), "1450-1350");
    EXPECT_TRUE(t.at(ScaleTable::Range, 1, 4).empty()); // .ROP is not a marker
    EXPECT_TRUE(t.at(ScaleTable::Range, 1, 1).empty());

    // Deleting TVD interval 1 also moves the marker slots' intervals up and zero-fills their last
    // interval.
    ASSERT_TRUE(state.remove(0, gw));
    t = written();
    EXPECT_EQ(t.at(ScaleTable::Range, 1, 3).str(), "1450-1350");
    EXPECT_TRUE(t.at(ScaleTable::Start, 2, 3).empty());
    EXPECT_EQ(t.at(ScaleTable::Start, 10, 5).str(), "0");
}

TEST_F(ScaleChangeTest, DeleteMovesLaterIntervalsUpAndClearsTheLast) {
    for (const char* high : {"10", "20", "30"})
        ASSERT_TRUE(add("1000", "1100", "0", high));
    ASSERT_TRUE(state.remove(1, gw));
    ScaleTable t = written();
    EXPECT_EQ(t.at(ScaleTable::Range, 1, 1).str(), "0-10");
    EXPECT_EQ(t.at(ScaleTable::Range, 2, 1).str(), "0-30");
    for (int item = 0; item < 3; ++item)
        EXPECT_EQ(t.at(item, 10, 1).str(), "0");
    EXPECT_EQ(state.lines().size(), 2u);
    // An index past the lines returns false.
    EXPECT_FALSE(state.remove(5, gw)); // no such line
}

TEST_F(ScaleChangeTest, LoadRereadsTheTableFromTheWell) {
    // The table goes straight to the file, so load must reread it rather than keep the session's
    // copy.
    ScaleTable t;
    t.at(ScaleTable::Start, 1, 4).set("1000");
    t.at(ScaleTable::Stop, 1, 4).set("1100");
    t.at(ScaleTable::Range, 1, 4).set("0-20");
    ASSERT_TRUE(writeScaleTable(file(".scales"), t));
    state.load();
    state.select(3);
    ASSERT_EQ(state.lines().size(), 1u);
    EXPECT_EQ(session.scales, t);
}

// One interval over the whole range in place of the curve's intervals; refused by the checks of
// "Add", nothing changes. A TVD curve's single interval goes to the marker slots too.
TEST_F(ScaleChangeTest, ReplaceIntervalsLeavesOneOrNothingChanged) {
    state.select(1); // .TVD
    // Two TVD intervals are added first, so replacing them visibly collapses them to one.
    ASSERT_TRUE(add("1000", "1050", "900", "800"));
    ASSERT_TRUE(add("1050", "1100", "950", "850"));
    const ScaleTable before = session.scales;
    struct Case {
        const char *low, *high;
        bool replaced;
        const char* message;
    };
    // Equal scales fail the add checks, while 1000-700 passes and replaces.
    const Case cases[] = {{"7", "7", false, "Please enter valid scales"}, {"1000", "700", true, nullptr}};
    for (const Case& c : cases) {
        state.fromText = "1000";
        state.toText = "1100";
        state.lowText = c.low;
        state.highText = c.high;
        gw.shown.clear();
        EXPECT_EQ(state.replaceIntervals(gw), c.replaced) << c.low;
        if (!c.replaced) {
            EXPECT_EQ(gw.texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(session.scales, before);
            continue;
        }
        for (int slot : {2, 3}) { // .TVD and the .TOZ marker
            EXPECT_EQ(usedScaleIntervals(session.scales, slot), 1) << slot;
            EXPECT_EQ(session.scales.at(ScaleTable::Range, 1, slot).str(), "1000-700") << slot;
            EXPECT_EQ(session.scales.at(ScaleTable::Stop, 1, slot).str(), "1100") << slot;
        }
        EXPECT_EQ(written(), before); // only in memory until write()
        // write stores the replaced table, after which the file matches the session.
        ASSERT_TRUE(state.write());
        EXPECT_EQ(written(), session.scales);
    }
}

} // namespace
} // namespace zel
