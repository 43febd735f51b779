// The well dialog's decisions: paths, the replace question, the depth-range check.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/testing/ScriptedGateway.h"
#include "wellstore/WellDialog.h"
#include "wellstore/WellSession.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

using Action = WellDialogState::Action;

// Selecting the only listed well and applying opens it with no message. The data path and name
// come from the well's directory, and Apply is then disabled.
TEST(WellDialog, OpeningAnExistingWell) {
    testing::TempDir dir;
    testing::writeSmallWell(dir.path() / "ALPHA");
    WellDialogState d;
    d.setDirectory(dir.path());
    ASSERT_EQ(d.list.size(), 1u);
    d.selectListLine(0);
    testing::ScriptedGateway g;
    auto r = d.apply(g);
    EXPECT_EQ(r.action, Action::Open);
    EXPECT_EQ(r.paths.data, dir.path() / "ALPHA" / "ALPHA.well");
    EXPECT_EQ(r.wellName, "ALPHA");
    EXPECT_TRUE(g.shown.empty());
    EXPECT_FALSE(d.applyEnabled);
}

// A directory without well files, here one that does not exist, yields no action and one prompt.
TEST(WellDialog, OpeningADirectoryWithoutAWellAsksToCreateOne) {
    testing::TempDir dir;
    WellDialogState d;
    d.setDirectory(dir.path() / "EMPTY");
    testing::ScriptedGateway g;
    EXPECT_EQ(d.apply(g).action, Action::None);
    EXPECT_EQ(g.texts(), std::vector<std::string>{"Create a blank new file first"});
}

// With no directory set, apply does nothing but ask for one.
TEST(WellDialog, NoDirectoryChosen) {
    WellDialogState d;
    testing::ScriptedGateway g;
    EXPECT_EQ(d.apply(g).action, Action::None);
    EXPECT_EQ(g.texts(), std::vector<std::string>{"Please select a directory"});
}

// With FileOpen false the dialog creates. A new name gives Create; an existing well raises the
// replace question, and No opens that well instead. A top of 0 and unreadable text give the
// generic range prompt, while a finite depth beyond the limit gives checkWellDepth's own message.
TEST(WellDialog, CreatingModeDecisions) {
    struct Case {
        const char* name;
        bool exists;
        std::optional<Answer> replace;
        std::string from, to;
        Action expected;
        std::vector<std::string> shown;
    } cases[] = {
        {"new well", false, {}, "1000", "2000", Action::Create, {}},
        {"replace: yes",
         true,
         Answer::Yes,
         "1000",
         "2000",
         Action::Create,
         {"Do you want to replace the file that exists"}},
        {"replace: no opens the existing well",
         true,
         Answer::No,
         "1000",
         "2000",
         Action::Open,
         {"Do you want to replace the file that exists"}},
        {"from 0 refused", false, {}, "0", "2000", Action::None, {"Please enter a valid depth range first"}},
        {"top below bottom",
         false,
         {},
         "2000",
         "1000",
         Action::None,
         {"Please enter a valid depth range first"}},
        {"not a number", false, {}, "abc", "1000", Action::None, {"Please enter a valid depth range first"}},
        {"nan", false, {}, "1000", "nan", Action::None, {"Please enter a valid depth range first"}},
        {"inf", false, {}, "1000", "inf", Action::None, {"Please enter a valid depth range first"}},
        {"beyond the depth limit",
         false,
         {},
         "1000",
         "1e30",
         Action::None,
         {"A depth must lie between -1000000 and 1000000: 1e+30"}},
        {"no float holds it",
         false,
         {},
         "1000",
         "16777217",
         Action::None,
         {"A depth must lie between -1000000 and 1000000: 1.67772e+07"}},
        {"collapses when snapped to five steps",
         false,
         {},
         "1",
         "2",
         Action::None,
         {"Please enter a valid depth range first"}},
    };
    for (const auto& c : cases) {
        testing::TempDir dir;
        // Each case gets a fresh directory, with a well in it only when the case needs one to
        // exist.
        if (c.exists)
            testing::writeSmallWell(dir.path() / "W");
        WellDialogState d;
        d.FileOpen = false;
        d.setDirectory(dir.path() / "W");
        d.text2 = c.from;
        d.text3 = c.to;
        testing::ScriptedGateway g;
        // An answer is queued only for cases that expect the replace question; the gateway records
        // every text shown.
        if (c.replace)
            g.answers.push_back(*c.replace);
        EXPECT_EQ(d.apply(g).action, c.expected) << c.name;
        EXPECT_EQ(g.texts(), c.shown) << c.name;
    }
}

// ok() checks the depth range before the replace question. Though W exists, each bad range gives
// only the range prompt, and ok() returns false.
TEST(WellDialog, OkWithABadRangeStaysBeforeAsking) {
    testing::TempDir dir;
    testing::writeSmallWell(dir.path() / "W");
    struct Case {
        const char *from, *to;
        int scale;
    } cases[] = {{"0", "10", 240}, {"1003", "1004", 240}, {"1003", "1008", 1200}};
    for (const auto& c : cases) {
        WellDialogState d;
        d.FileOpen = false;
        d.setDirectory(dir.path() / "W");
        d.chooseScale(c.scale);
        d.text2 = c.from;
        d.text3 = c.to;
        testing::ScriptedGateway g;
        EXPECT_FALSE(d.ok(g)) << c.from << " " << c.to;
        EXPECT_EQ(g.texts(), std::vector<std::string>{"Please enter a valid depth range first"});
    }
}

// Steps follow the step table: feet at scale 1200 gives 10. Choosing core sets scale 48, giving 1
// in feet and 0.2 in metres, and the core number enters the header extension.
TEST(WellDialog, KindAndScaleOptionsGiveTheStepAndPaths) {
    WellDialogState d;
    d.directory = "/wells/HZ7";
    d.chooseScale(1200);
    d.chooseUnits(false);
    EXPECT_FLOAT_EQ(d.step(), 10);
    d.chooseCore();
    EXPECT_EQ(d.scale, 48);
    EXPECT_TRUE(d.option8Enabled);
    EXPECT_FALSE(d.option3Enabled);
    EXPECT_EQ(d.kindWord, " core ");
    EXPECT_FLOAT_EQ(d.step(), 1);
    d.chooseUnits(true);
    EXPECT_FLOAT_EQ(d.step(), 0.2f);
    d.chooseCoreNumber(3);
    testing::ScriptedGateway g;
    auto r = d.apply(g);
    EXPECT_EQ(r.paths.header, "/wells/HZ7/HZ7.hdrc3");
    // A core log's result carries no well name.
    EXPECT_EQ(r.wellName, "");
    // Returning to a well resets the scale to 240 and turns option 8 off.
    d.chooseWell();
    EXPECT_EQ(d.scale, 240);
    EXPECT_FALSE(d.option8Enabled);
}

// activate fills the depth boxes from the open header without trailing zeros, as 1000 and 2500.5,
// and replaces the dialog's scale 600 with 240.
TEST(WellDialog, ActivationShowsTheOpenWellsRange) {
    WellSession s;
    s.header.TopDepth = 1000;
    s.header.BottomDepth = 2500.5f;
    WellDialogState d;
    d.scale = 600;
    d.activate(s);
    EXPECT_EQ(d.text2, "1000");
    EXPECT_EQ(d.text3, "2500.5");
    EXPECT_EQ(d.scale, 240);
}

// top() takes one finite decimal number, allowing surrounding spaces, a sign and an exponent.
// Empty text, nan, inf, hex, trailing letters, a decimal comma and an overflowing 1e999 give
// nullopt. 1e30 parses and is left to the limit check.
TEST(WellDialog, TypedDepthsAreOneFiniteNumber) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1003", 1003.0},         {" 1000.5 ", 1000.5},    {"-12", -12.0},         {"+12", 12.0},
        {"1.5E+03", 1500.0},      {"1e30", 1e30},          {"", std::nullopt},     {"nan", std::nullopt},
        {"inf", std::nullopt},    {"-inf", std::nullopt},  {"0x10", std::nullopt}, {"12m", std::nullopt},
        {"1000,5", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const auto& c : cases) {
        WellDialogState d;
        d.text2 = c.text;
        EXPECT_EQ(d.top(), c.value) << '"' << c.text << '"';
    }
}

// A comma-decimal locale (a German rig laptop) changes nothing: the boxes show and take points.
TEST(WellDialog, DepthsShowAndReadWithAPointWhateverTheLocale) {
    testing::CommaDecimalLocale comma;
    if (!comma.available())
        GTEST_SKIP() << "the locale " << testing::CommaDecimalLocale::kName
                     << " is not installed on this machine (tools/setup.sh generates it)";
    // This shows the locale is in force, since the same %g print gives 2500.5 under the C locale.
    char printed[16];
    std::snprintf(printed, sizeof printed, "%g", 2500.5);
    ASSERT_STREQ(printed, "2500,5") << "the comma-decimal locale is not in force";

    WellSession s;
    s.header.TopDepth = 1000.5f;
    s.header.BottomDepth = 2500.5f;
    WellDialogState d;
    d.activate(s);
    // The boxes still show a point, and bottom() still reads one.
    EXPECT_EQ(d.text2, "1000.5");
    EXPECT_EQ(d.text3, "2500.5");
    d.text3 = "1000.5";
    EXPECT_EQ(d.bottom(), 1000.5);
}

// Selecting another listed well after one is open re-enables Apply and takes that well's
// directory.
TEST(WellDialog, ChoosingAWellInTheListMakesApplyAvailable) {
    testing::TempDir dir;
    testing::writeSmallWell(dir.path() / "ALPHA");
    testing::writeSmallWell(dir.path() / "BETA");
    WellDialogState d;
    d.setDirectory(dir.path());
    ASSERT_EQ(d.list.size(), 2u);
    d.selectListLine(0);
    testing::ScriptedGateway g;
    ASSERT_EQ(d.apply(g).action, Action::Open);
    ASSERT_FALSE(d.applyEnabled); // Apply is spent once the well is open

    d.selectListLine(1);
    EXPECT_TRUE(d.applyEnabled);
    EXPECT_EQ(d.directory, d.list[1].directory);

    // Apply is cleared first, so the out-of-range selection is seen to leave both Apply and the
    // directory alone.
    d.applyEnabled = false;
    d.selectListLine(2); // no such line
    EXPECT_FALSE(d.applyEnabled);
    EXPECT_EQ(d.directory, d.list[1].directory);
}

TEST(WellDialog, TheOpenedWellShowsInUnitsScaleAndDepthBoxes) {
    struct Case {
        const char* units;
        std::int16_t displayScale;
        bool meters;
        int scale;
    } cases[] = {
        {"feet", 600, false, 600},  {"meter", 1200, true, 1200}, {"meter", 48, true, 48},
        {"metres", 240, true, 240}, {"", 500, true, 240},
    };
    for (const auto& c : cases) {
        WellHeader h;
        h.Units.set(c.units);
        h.DisplayScale = c.displayScale;
        h.TopDepth = 1003.7f;
        h.BottomDepth = 1998.2f;
        WellDialogState d;
        // The dialog starts on the other units and another scale, so each expectation shows a
        // change made by showOpenedWell.
        d.meters = !c.meters;
        d.scale = c.scale == 600 ? 1200 : 600; // any other choice
        d.showOpenedWell(h);
        SCOPED_TRACE(::testing::Message() << c.units << " " << c.displayScale);
        EXPECT_EQ(d.meters, c.meters);
        EXPECT_EQ(d.scale, c.scale);
        EXPECT_EQ(d.text2, "1003");
        EXPECT_EQ(d.text3, "1998");
    }
}

} // namespace
} // namespace zel
