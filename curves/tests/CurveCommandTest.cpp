#include "curves/cli/CurveCommand.h"

#include <gtest/gtest.h>

#include "app/cli/ZelcliDispatch.h"

#include "session/CurveDefaults.h"
#include "wellstore/CurveDefinition.h"
#include "wellstore/CurveSlotFiles.h"
#include "wellstore/FileIO.h"
#include "wellstore/ScaleTable.h"
#include "wellstore/WellLock.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

using Args = std::vector<std::string>;

// A well of .GAS, .SP and a placeholder slot, 1000 to 1100 m, whose curve files hold nothing yet.
struct CommandWell {
    testing::TempDir dir;
    WellPaths paths =
        testing::writeSmallWell(dir.path() / "W", {1000, 1100, 240, "meter", {".GAS", ".SP", ".Custom3"}});
    std::string well = (dir.path() / "W").string();

    int run(Args extra) const {
        extra.insert(extra.begin(), well);
        return runZelcliCommand("curve", runCurveCommand, ZEL_PROGRAM_DIR, extra);
    }
    CurveDefinition definition(int slot) const {
        CurveDefinitions d{};
        if (auto f = withSuffix(paths.data, ".Curves"); fileio::exists(f)) {
            EXPECT_TRUE(readCurveDefinitions(f, d));
        }
        return d[static_cast<std::size_t>(slot - 1)];
    }
    ScaleTable scales() const {
        ScaleTable t;
        if (auto f = withSuffix(paths.data, ".scales"); fileio::exists(f)) {
            EXPECT_TRUE(readScaleTable(f, t));
        }
        return t;
    }
    CustomColors colours() const {
        CustomColors c{};
        if (auto f = withSuffix(paths.data, ".CustomColors"); fileio::exists(f)) {
            EXPECT_TRUE(readCustomColors(f, c));
        }
        return c;
    }
};

TEST(CurveCommand, SetsTheFieldsOfADefinition) {
    CommandWell w;
    ASSERT_EQ(w.run({".SP", "--plot", "on", "--linear", "--scale", "-50-150"}), 0);
    CurveDefinition d = w.definition(2);
    EXPECT_EQ(d.PlotCurve, -1);
    EXPECT_EQ(d.Linear, -1);
    ScaleTable t = w.scales();
    ASSERT_EQ(usedScaleIntervals(t, 2), 1);
    EXPECT_EQ(t.at(ScaleTable::Start, 1, 2).str(), "1000");
    EXPECT_EQ(t.at(ScaleTable::Stop, 1, 2).str(), "1100");
    EXPECT_EQ(t.at(ScaleTable::Range, 1, 2).str(), "-50-150");

    // A second scale replaces the first; the other fields as the dialog stores them.
    ASSERT_EQ(
        w.run({".sp", "--scale", "0-200", "--track", "2", "--label", "SP2", "--units", "mV", "--graph",
               "block", "--line", "dash-dot", "--points", "auto", "--aggregation", "each", "--plot", "off"}),
        0);
    d = w.definition(2);
    EXPECT_EQ(d.PlotCurve, 0);
    EXPECT_EQ(d.Track, 2);
    EXPECT_EQ(d.Label.str(), "SP2");
    EXPECT_EQ(d.CurveUnits.str(), "mV");
    EXPECT_EQ(d.GraphType, 0);
    EXPECT_EQ(d.LineStyle, 3);
    EXPECT_EQ(d.PointsPerStep, 4);
    EXPECT_EQ(d.Aggregation, 3);
    t = w.scales();
    EXPECT_EQ(usedScaleIntervals(t, 2), 1);
    EXPECT_EQ(t.at(ScaleTable::Range, 1, 2).str(), "0-200");
    EXPECT_EQ(w.definition(1), CurveDefinition{}); // the other curves are left alone

    // A placeholder takes a colour of its own.
    ASSERT_EQ(w.run({".Custom3", "--colour", "#FF8000"}), 0);
    EXPECT_EQ(w.colours()[2], 0x0080FF);
}

TEST(CurveCommand, BadRequestsChangeNothing) {
    CommandWell w;
    ASSERT_EQ(w.run({".SP", "--plot", "on", "--scale", "0-200"}), 0);
    const CurveDefinition sp = w.definition(2), gas = w.definition(1);
    const ScaleTable scales = w.scales();
    const Args cases[] = {
        {".SONIC", "--plot", "on"},      // not a curve of the well
        {".SP", "--plot", "yes"},        // on or off
        {".SP", "--track", "3"},         // 1 or 2
        {".SP", "--scale", "5-5"},       // the scale dialog's check
        {".SP", "--scale", "0-1e3"},     // whole numbers only
        {".SP", "--scale", "100"},       // no range
        {".SP", "--label", "NINECHARS"}, // eight characters at most
        {".SP", "--points", "3"},        // not a choice of the list
        {".SP", "--aggregation", "sum"}, //
        {".GAS", "--colour", "red"},     // the colour of a known type is fixed
        {".Custom3", "--colour", "mauve"},
        {".SP", "--bogus", "1"},
        {".SP", "--plot"}, // no value
        {"--plot", "on"},  // no curve named
    };
    for (const Args& c : cases) {
        EXPECT_NE(w.run(c), 0) << c[0] << " " << c[1];
        EXPECT_EQ(w.definition(2), sp) << c[0] << " " << c[1];
        EXPECT_EQ(w.definition(1), gas) << c[0] << " " << c[1];
        EXPECT_EQ(w.scales(), scales) << c[0] << " " << c[1];
        EXPECT_EQ(w.colours(), CustomColors{}) << c[0] << " " << c[1];
    }
}

TEST(CurveCommand, RefusedWhileTheWellIsOpenInTheProgram) {
    CommandWell w;
    WellLock open = WellLock::shared(w.dir.path() / "W");
    ASSERT_TRUE(open.held());
    EXPECT_NE(w.run({".SP", "--plot", "on"}), 0);
    EXPECT_EQ(w.definition(2).PlotCurve, 0);
    open.release();
    EXPECT_EQ(w.run({".SP", "--plot", "on"}), 0);
    EXPECT_EQ(w.definition(2).PlotCurve, -1);
}

} // namespace
} // namespace zel
