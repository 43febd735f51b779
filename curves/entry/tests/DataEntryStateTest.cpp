// The data entry window's state on small wells: rows, paging, saving, Go To Depth, interpolation.
#include <gtest/gtest.h>

#include <filesystem>

#include "curves/entry/DataEntryState.h"
#include "platform/testing/ScriptedGateway.h"
#include "session/LogView.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

class DataEntryTest : public ::testing::Test {
  protected:
    testing::TempDir dir;
    testing::ScriptedGateway gateway;
    LogView view{gateway};
    PagePositions positions{};

    // Opens a well whose curves hold their own sample index as value, so each row tells where it reads.
    void open(testing::SmallWell w = {}) {
        auto paths = testing::writeSmallWell(dir.path() / "ENTRY", w);
        for (const auto& ext : w.curves) {
            auto steps = stepCount(w.top, w.bottom, stepFor(LogKind::Well, w.units, w.scale));
            std::vector<float> ramp(static_cast<std::size_t>(steps) * 10);
            for (std::size_t i = 0; i < ramp.size(); ++i)
                ramp[i] = static_cast<float>(i);
            ASSERT_TRUE(writeCurveSamples(withSuffix(paths.data, ext), 0, ramp));
        }
        ASSERT_TRUE(view.openDirectory(dir.path() / "ENTRY"));
    }
    std::filesystem::path curve(const std::string& ext) { return withSuffix(view.session().dataPath, ext); }
    float sample(const std::string& ext, std::int64_t index) {
        std::vector<float> v;
        EXPECT_TRUE(readCurveSamples(curve(ext), index, 1, v));
        return v[0];
    }
};

std::vector<std::string> rowsOf(const DataEntryState& s) {
    return {s.rows().begin(), s.rows().end()};
}

TEST_F(DataEntryTest, LoadListsTheCurvesAndTakesRowSpacingFromPointsPerStep) {
    open();
    struct Case {
        int pointsPerStep, k, listIndex;
    } cases[] = {{0, 10, 0}, {1, 5, 1}, {2, 2, 2}, {3, 1, 3}, {4, 1, 3}};
    for (const auto& c : cases) {
        view.session().curveDefinitions[0].PointsPerStep = static_cast<std::int16_t>(c.pointsPerStep);
        DataEntryState s(view.session(), gateway, positions);
        s.load();
        EXPECT_EQ(s.curveList(), (std::vector<std::string>{".GAS", ".ROP", ".GAMMA", ".TVD"}));
        EXPECT_EQ(s.curveIndex(), 0);
        EXPECT_EQ(s.k(), c.k) << c.pointsPerStep;
        EXPECT_EQ(s.pointsIndex(), c.listIndex) << c.pointsPerStep;
        EXPECT_TRUE(s.navigationEnabled());
        EXPECT_FALSE(s.interpolateEnabled());
        EXPECT_FALSE(s.applyEnabled());
    }
    EXPECT_TRUE(gateway.shown.empty());
}

TEST_F(DataEntryTest, RowsCoverFourteenStepsOrOnePointFourByPointsPerLine) {
    open();
    DataEntryState s(view.session(), gateway, positions);
    s.load();
    struct Case {
        int listIndex;
        const char* firstDepth;
        const char* lastDepth;
        int valueStep;
    } cases[] = {
        {0, "1000", "1013", 10},
        {1, "1000", "1006.5", 5},
        {2, "1000", "1002.6", 2},
        {3, "1000", "1001.3", 1},
    };
    for (const auto& c : cases) {
        s.choosePointsPerLine(c.listIndex);
        EXPECT_EQ(s.depths().front(), c.firstDepth);
        EXPECT_EQ(s.depths().back(), c.lastDepth);
        for (int i = 0; i < DataEntryState::kRows; ++i)
            EXPECT_EQ(s.rows()[i], std::to_string(c.valueStep * i));
    }
}

TEST_F(DataEntryTest, SavingRoundsTypedValuesAndStoresZeroForAnEmptyRow) {
    open();
    DataEntryState s(view.session(), gateway, positions);
    s.load(); // k = 10: row i is sample 10 i
    s.typeRow(0, "12.346");
    s.typeRow(1, "");
    s.typeRow(2, "-3.004");
    s.typeRow(3, "7abc");
    EXPECT_TRUE(s.applyEnabled());
    ASSERT_TRUE(s.savePage());
    EXPECT_FLOAT_EQ(sample(".GAS", 0), 12.35f);
    EXPECT_FLOAT_EQ(sample(".GAS", 10), 0.0f);
    EXPECT_FLOAT_EQ(sample(".GAS", 20), -3.0f);
    EXPECT_FLOAT_EQ(sample(".GAS", 30), 7.0f);
    EXPECT_FLOAT_EQ(sample(".GAS", 11), 11.0f);   // samples between the rows keep their values
    EXPECT_FLOAT_EQ(sample(".GAS", 140), 140.0f); // past the page nothing is written
}

// Another writer (the live feed) fills samples of the shown page while the user types: saving
// writes only the rows the user changed, in runs of consecutive samples, through the writer.
TEST_F(DataEntryTest, SavingWritesOnlyChangedRowsAndLeavesTheRestToOtherWriters) {
    open();
    DataEntryState s(view.session(), gateway, positions);
    s.load();
    s.choosePointsPerLine(3); // one point per line: rows are consecutive samples 0..13
    std::vector<std::pair<std::int64_t, std::vector<float>>> writes;
    s.writeSamples = [&](std::string_view ext, std::int64_t first, const std::vector<float>& v) {
        EXPECT_EQ(ext, ".GAS");
        writes.push_back({first, v});
        return writeCurveSamples(curve(".GAS"), first, v);
    };
    ASSERT_TRUE(writeCurveSamples(curve(".GAS"), 5, {55.5f})); // after the page was shown
    s.typeRow(1, "1.5");
    s.typeRow(2, "2.5");
    s.typeRow(9, "9.5");
    ASSERT_TRUE(s.savePage());
    using W = std::vector<std::pair<std::int64_t, std::vector<float>>>;
    EXPECT_EQ(writes, (W{{1, {1.5f, 2.5f}}, {9, {9.5f}}}));
    EXPECT_FLOAT_EQ(sample(".GAS", 5), 55.5f);
    // A second save with nothing typed writes nothing.
    writes.clear();
    ASSERT_TRUE(s.savePage());
    EXPECT_TRUE(writes.empty());
}

TEST_F(DataEntryTest, PagingStopsAtTheLastStepAndAtTheTop) {
    open({.top = 1000, .bottom = 1030}); // n = 30 steps, E = 1205
    DataEntryState s(view.session(), gateway, positions);
    s.load();
    ASSERT_EQ(s.E(), 1205);
    struct Move {
        void (DataEntryState::*op)();
        std::int64_t P, R, o;
        const char* first;
        const char* last;
    } moves[] = {
        {&DataEntryState::tenRowsDown, 401, 401, 0, "1010", "1023"},
        {&DataEntryState::tenRowsDown, 645, 681, 9, "1017", "1030"}, // the last row is the last step
        {&DataEntryState::rowDown, 645, 681, 9, "1017", "1030"},
        {&DataEntryState::rowUp, 641, 641, 0, "1016", "1029"},
        {&DataEntryState::tenRowsUp, 241, 241, 0, "1006", "1019"},
        {&DataEntryState::tenRowsUp, 1, 1, 0, "1000", "1013"},
        {&DataEntryState::rowUp, 1, 1, 0, "1000", "1013"},
    };
    for (const auto& m : moves) {
        (s.*m.op)();
        EXPECT_EQ(s.P(), m.P);
        EXPECT_EQ(s.R(), m.R);
        EXPECT_EQ(s.o(), m.o);
        EXPECT_EQ(s.depths().front(), m.first);
        EXPECT_EQ(s.depths().back(), m.last);
        EXPECT_EQ(s.rows().back(), std::to_string((s.R() - 1) / 4 + 13 * 10));
    }
}

TEST_F(DataEntryTest, OneRowAtATimeWithTenPointsPerLine) {
    open({.top = 1000, .bottom = 1030});
    DataEntryState s(view.session(), gateway, positions);
    s.load();
    s.choosePointsPerLine(3); // k = 1
    s.rowDown();
    EXPECT_EQ(s.P(), 5);
    EXPECT_EQ(s.depths().front(), "1000.1");
    s.tenRowsDown();
    EXPECT_EQ(s.P(), 45);
    EXPECT_EQ(s.depths().front(), "1001.1");
    EXPECT_EQ(s.rows().front(), "11");
}

TEST_F(DataEntryTest, AWellShorterThanAPageStaysAtTheTop) {
    open({.top = 1000, .bottom = 1005});
    DataEntryState s(view.session(), gateway, positions);
    s.load();
    s.tenRowsDown();
    EXPECT_EQ(s.P(), 1);
    EXPECT_EQ(s.R(), 1);
    EXPECT_EQ(s.depths().front(), "1000");
}

TEST_F(DataEntryTest, MovesSaveTheTypedRowsFirst) {
    open();
    DataEntryState s(view.session(), gateway, positions);
    s.load();
    s.typeRow(13, "55.5");
    EXPECT_EQ(s.nextRow(13), 13); // Down in the last row scrolls one row
    EXPECT_EQ(s.P(), 41);
    EXPECT_FLOAT_EQ(sample(".GAS", 130), 55.5f);
    EXPECT_EQ(s.rows()[12], "55.5");
    EXPECT_EQ(s.nextRow(4), 5);
    EXPECT_EQ(s.previousRow(4), 3);
    EXPECT_EQ(s.previousRow(0), 0);
    EXPECT_EQ(s.P(), 1);
}

TEST_F(DataEntryTest, EachCurveReopensWhereItWasLeft) {
    open();
    {
        DataEntryState s(view.session(), gateway, positions);
        s.load();
        s.tenRowsDown();
        s.chooseCurve(1);
        EXPECT_EQ(s.P(), 1);
        s.chooseCurve(0);
        EXPECT_EQ(s.P(), 401);
    }
    DataEntryState reopened(view.session(), gateway, positions);
    reopened.load();
    EXPECT_EQ(reopened.P(), 401);
    EXPECT_EQ(reopened.depths().front(), "1010");
}

TEST_F(DataEntryTest, APositionLeftInALongerWellIsPulledBackInside) {
    open({.top = 1000, .bottom = 1030});
    positions[0] = {40001, 40001, 0};
    DataEntryState s(view.session(), gateway, positions);
    s.load();
    EXPECT_EQ(s.P(), 645);
    EXPECT_EQ(s.R(), 681);
    EXPECT_EQ(s.depths().back(), "1030");
}

TEST_F(DataEntryTest, GoToDepthSnapsToTheStepAndKeepsThePageInsideTheWell) {
    open({.top = 1000, .bottom = 1030});
    struct Case {
        std::optional<std::string> answer;
        std::int64_t P, R;
        const char* first;
    } cases[] = {
        {"1005", 201, 201, "1005"},
        {"1017.7", 645, 681, "1017"}, // near the end the page ends at the last step
        {"900", 1, 1, "1000"},        // above the top
        {"1030", 645, 681, "1017"},   // the bottom
        {"2000", 645, 681, "1017"},   // past the bottom, as the bottom
        {"1e30", 645, 681, "1017"},   // far past it: no overflow of the sample position
        {"", 1, 1, "1000"},
        {std::nullopt, 401, 401, "1010"}, // cancelled: stays after the ten-row move
    };
    for (const auto& c : cases) {
        PagePositions fresh{};
        DataEntryState s(view.session(), gateway, fresh);
        s.load();
        s.tenRowsDown();
        gateway.inputs.push_back(c.answer);
        s.goToDepth();
        EXPECT_EQ(s.P(), c.P) << c.answer.value_or("(cancel)");
        EXPECT_EQ(s.R(), c.R) << c.answer.value_or("(cancel)");
        EXPECT_EQ(s.depths().front(), c.first);
    }
    EXPECT_EQ(gateway.shown.back().text, "Enter depth to go to");
}

TEST_F(DataEntryTest, GoToDepthSavesTheRowsFirst) {
    open();
    DataEntryState s(view.session(), gateway, positions);
    s.load();
    s.typeRow(2, "9.99");
    gateway.inputs.push_back("1050");
    s.goToDepth();
    EXPECT_FLOAT_EQ(sample(".GAS", 20), 9.99f);
    EXPECT_EQ(s.depths().front(), "1050");
}

TEST_F(DataEntryTest, InterpolateFillsBetweenPositiveRowsForDepthCurvesOnly) {
    open({.curves = {".GAS", ".TVD", ".TOZ", ".BOF"}});
    DataEntryState s(view.session(), gateway, positions);
    s.load();
    struct Case {
        int listIndex;
        bool enabled;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        s.chooseCurve(c.listIndex);
        EXPECT_EQ(s.interpolateEnabled(), c.enabled) << s.curveList()[c.listIndex];
    }

    s.chooseCurve(1);
    const char* typed[] = {"-999.25", "100", "-999.25", "-999.25", "103", "0", "0",
                           "109",     "0.2", "",        "0.6",     "0",   "",  "-999.25"};
    for (int i = 0; i < DataEntryState::kRows; ++i)
        s.typeRow(i, typed[i]);
    s.interpolate();
    std::vector<std::string> want = {"-999.25", "100", "101.00", "102.00", "103", "105.00", "107.00",
                                     "109",     "0.2", ".40",    "0.6",    "0",   "",       "-999.25"};
    EXPECT_EQ(rowsOf(s), want);
    EXPECT_FLOAT_EQ(sample(".TVD", 20), 20.0f); // nothing is saved until a move or "Apply"

    s.chooseCurve(0);
    s.typeRow(0, "1");
    s.typeRow(2, "3");
    s.interpolate();
    EXPECT_EQ(s.rows()[1], "10");
}

TEST_F(DataEntryTest, ApplySavesAndRepaints) {
    open();
    DataEntryState s(view.session(), gateway, positions);
    int repaints = 0;
    s.onApplied = [&] { ++repaints; };
    s.load();
    s.typeRow(0, "4.25");
    s.apply();
    EXPECT_FALSE(s.applyEnabled());
    EXPECT_EQ(repaints, 1);
    EXPECT_FLOAT_EQ(sample(".GAS", 0), 4.25f);
}

TEST_F(DataEntryTest, AMissingCurveFileIsReportedAndNeverCreated) {
    open();
    std::filesystem::remove(curve(".ROP"));
    DataEntryState s(view.session(), gateway, positions);
    s.load();
    s.chooseCurve(1);
    EXPECT_EQ(gateway.texts(), std::vector<std::string>{"Database .ROP does not exist"});
    EXPECT_EQ(s.curveIndex(), -1);
    EXPECT_FALSE(s.navigationEnabled());
    s.typeRow(0, "5");
    EXPECT_TRUE(s.savePage());
    s.rowDown();
    EXPECT_FALSE(fileio::exists(curve(".ROP")));
    EXPECT_FLOAT_EQ(sample(".GAS", 0), 0.0f); // the page of the previous curve was not written either
}

TEST(DataEntryNoWell, ChoosingACurveTellsTheUserToOpenAWell) {
    testing::ScriptedGateway gateway;
    WellSession session;
    PagePositions positions{};
    DataEntryState s(session, gateway, positions);
    s.load();
    EXPECT_EQ(gateway.texts(), std::vector<std::string>{"Open or create a well file first"});
    EXPECT_EQ(s.curveIndex(), -1);
}

} // namespace
} // namespace zel
