// The curve adjuster's state: slider, checks, the question, and the shifts it starts.
#include <gtest/gtest.h>

#include "curves/entry/CurveAdjusterState.h"
#include "platform/testing/ScriptedGateway.h"
#include "session/LogView.h"
#include "wellstore/CurveFile.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// The confirmation asked before a shift overwrites data; tests compare the last shown message
// against it.
const char* kQuestion = "You are about to overwrite data, which cannot be undone. Do you want to continue?";

// view is declared before state because members are built in declaration order and state is
// constructed from view.
class CurveAdjusterTest : public ::testing::Test {
  protected:
    testing::TempDir dir;
    testing::ScriptedGateway gateway;
    LogView view{gateway};
    CurveAdjusterState state{view, gateway};

    // Writes the default small well under ADJ, opens it and loads the adjuster, so each test
    // starts on the first entry with the slider at 0.
    void open(testing::SmallWell w = {}) {
        testing::writeSmallWell(dir.path() / "ADJ", w);
        ASSERT_TRUE(view.openDirectory(dir.path() / "ADJ"));
        state.load();
    }
    std::filesystem::path file(const std::string& suffix) {
        return withSuffix(view.session().dataPath, suffix);
    }
    // Reads one .GAS sample by its 0-based index.
    float sample(std::int64_t index) {
        std::vector<float> v;
        EXPECT_TRUE(readCurveSamples(file(".GAS"), index, 1, v));
        return v[0];
    }
    // Reads one depth record by its 1-based number; record 1 is the window's element 0 while the
    // window is at the top.
    DepthRecord record(std::int64_t r) {
        std::vector<DepthRecord> v;
        EXPECT_TRUE(readDepthRecords(view.session().dataPath, r, 1, v));
        return v[0];
    }
};

// Each case opens its own well. The slider is set to 30 before load so the test sees load put it
// back to 0; the small change always equals the tick frequency.
TEST_F(CurveAdjusterTest, LoadListsTheCurvesThenLithoAndScalesTheSliderByTheStep) {
    struct Case {
        int scale;
        const char* units;
        int tick, large;
        const char* unitsText;
    } cases[] = {
        {240, "meter", 10, 50, "m"},
        {600, "meter", 20, 100, "m"},
        {1200, "feet", 100, 500, "ft"},
    };
    for (const auto& c : cases) {
        testing::TempDir d;
        testing::writeSmallWell(d.path() / "ADJ", {.scale = c.scale, .units = c.units});
        ASSERT_TRUE(view.openDirectory(d.path() / "ADJ"));
        state.setSlider(30);
        state.load();
        EXPECT_EQ(state.entries(), (std::vector<std::string>{".GAS", ".ROP", ".GAMMA", ".TVD", "Litho"}));
        EXPECT_EQ(state.selected(), 0);
        EXPECT_EQ(state.slider(), 0);
        EXPECT_EQ(state.tickFrequency(), c.tick);
        EXPECT_EQ(state.smallChange(), c.tick);
        EXPECT_EQ(state.largeChange(), c.large);
        EXPECT_EQ(state.unitsText(), std::string(c.unitsText));
    }
}

// The cases share one state and run in order. The slider takes ten times the typed value, and the
// move rounds half away from zero. "20.1" is out of range, so the slider and the move text keep
// what "-20" left. Unreadable "abc" counts as 0.
TEST_F(CurveAdjusterTest, TypedShiftMovesTheSliderWhenItFits) {
    open();
    struct Case {
        const char* typed;
        int slider;
        const char* move;
    } cases[] = {
        {"5.3", 53, "Move = 5"},     {"-5.5", -55, "Move = -6"},   {"5.5", 55, "Move = 6"},
        {"-20", -200, "Move = -20"}, {"20.1", -200, "Move = -20"}, // out of range: the slider stays
        {"abc", 0, "Move = 0"},      {"0.04", 0, "Move = 0"},
    };
    for (const auto& c : cases) {
        state.typeShift(c.typed);
        EXPECT_EQ(state.slider(), c.slider) << c.typed;
        EXPECT_EQ(state.moveText(), c.move) << c.typed;
    }
}

// A slider value of -4 is 0.4 units, under half a step. The refusal is one plain warning, and no
// answer is queued because no question is asked.
TEST_F(CurveAdjusterTest, RefusesAShiftOfLessThanHalfAStepWithoutAsking) {
    open();
    state.setSlider(-4);
    EXPECT_FALSE(state.ok("1000", "1010"));
    ASSERT_EQ(gateway.shown.size(), 1u);
    EXPECT_EQ(gateway.shown[0].text, "Please enter a valid depth range or shift amount");
    EXPECT_EQ(gateway.shown[0].icon, Icon::Warning);
    EXPECT_FALSE(gateway.shown[0].question);
}

// Sample i holds i, so a moved sample shows its source. Five steps of ten samples put old sample
// 100 at 150, and sample 1, which the block left, becomes kNoSample. No must leave the file
// untouched; Yes must repaint exactly once.
TEST_F(CurveAdjusterTest, ShiftsTheCurveOnlyAfterYes) {
    open();
    std::vector<float> ramp(1010);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<float>(i);
    ASSERT_TRUE(writeCurveSamples(file(".GAS"), 0, ramp));
    int repaints = 0;
    state.onCurveShifted = [&] { ++repaints; };
    state.typeShift("5.3"); // 5 steps

    gateway.answers.push_back(Answer::No);
    EXPECT_FALSE(state.ok("1000", "1010"));
    EXPECT_EQ(sample(150), 150.0f);
    EXPECT_EQ(gateway.shown.back().text, kQuestion);
    EXPECT_EQ(gateway.shown.back().icon, Icon::Warning);

    gateway.answers.push_back(Answer::Yes);
    EXPECT_TRUE(state.ok("1000", "1010"));
    EXPECT_EQ(sample(150), 100.0f);
    EXPECT_EQ(sample(1), kNoSample);
    EXPECT_EQ(repaints, 1);
}

// Entry 1 is .ROP, whose file was removed. The message is the path directly followed by the text,
// and the failed shift must not create the file.
TEST_F(CurveAdjusterTest, AMissingCurveFileIsNamed) {
    open();
    std::filesystem::remove(file(".ROP"));
    state.select(1);
    state.setSlider(20);
    gateway.answers.push_back(Answer::Yes);
    EXPECT_FALSE(state.ok("1000", "1010"));
    EXPECT_EQ(gateway.shown.back().text, file(".ROP").string() + "is not present, check .logtypes file");
    EXPECT_FALSE(fileio::exists(file(".ROP")));
}

// The edit at record 1 exists only in the window. The 2-step shift must carry it to record 3 on
// disk and in the window. A later commit then writes the shifted window back instead of restoring
// the edit at record 1.
TEST_F(CurveAdjusterTest, LithoShiftKeepsWindowEditsAndIsNotOverwrittenByTheStaleWindow) {
    open();
    ASSERT_EQ(view.scrollValue(), 0);  // the window starts at record 1
    view.window().at(0).LithUpper = 7; // an edit still only in memory
    state.select(4);
    ASSERT_EQ(state.entries()[4], "Litho");
    state.setSlider(20);
    gateway.answers.push_back(Answer::Yes);
    EXPECT_TRUE(state.ok("1000", "1010"));
    EXPECT_EQ(record(3).LithUpper, 7);
    EXPECT_EQ(record(1).LithUpper, 0);
    EXPECT_EQ(view.window().at(2).LithUpper, 7);
    EXPECT_EQ(view.window().at(0).LithUpper, 0);
    view.commit(); // the next write-back leaves the shifted records as they are
    EXPECT_EQ(record(1).LithUpper, 0);
    EXPECT_EQ(record(3).LithUpper, 7);
}

// Without the data file, the lithology shift fails, names the data path and creates no new file.
TEST_F(CurveAdjusterTest, AMissingDataFileStopsTheLithoShift) {
    open();
    std::filesystem::remove(view.session().dataPath);
    state.select(4);
    state.setSlider(20);
    gateway.answers.push_back(Answer::Yes);
    EXPECT_FALSE(state.ok("1000", "1010"));
    EXPECT_EQ(gateway.shown.back().text, view.session().dataPath.string() + "is not present,");
    EXPECT_FALSE(fileio::exists(view.session().dataPath));
}

} // namespace
} // namespace zel
