/*
 * Tests the add-a-curve state: it lists placeholder slots and unused known types, converts a
 * placeholder into a known type after a yes, and renames and rewrites files when it converts. Each
 * fixture test opens a six-slot well on disk and loads the state from it, so the gateway's
 * recorded messages start with that load. The last test runs with no well open, over an in-memory
 * file layer.
 */
#include "curves/AddNewCurve.h"

#include "curves/tests/CurveWellFixture.h"
#include "platform/MemFileSystem.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"

namespace zel {
namespace {

class AddNewCurveTest : public testing::CurveWell {
  protected:
    void SetUp() override {
        // Slots 3, 4 and 6 are placeholders. The lower-case .rop still counts as a used type,
        // since .ROP is missing from the available list below.
        open({1000, 1100, 240, "feet", {".GAS", ".rop", ".Custom3", ".Custom4", ".TVD", ".Custom6"}});
        // Labels slot 3, so its entry reads "H2S .Custom3". The unlabelled placeholders show an
        // empty label followed by a space.
        session.curveDefinitions[2].Label.set("H2S");
        state.load(gw);
    }
    AddNewCurveState state{session};
};

TEST_F(AddNewCurveTest, ListsPlaceholdersAndUnusedTypesSorted) {
    EXPECT_EQ(state.customEntries(), (std::vector<std::string>{"H2S .Custom3", " .Custom4", " .Custom6"}));
    EXPECT_EQ(state.availableTypes(),
              (std::vector<std::string>{".BOF", ".BOZ", ".CNL", ".FDC", ".GAMMA", ".GAS2", ".OI", ".SONIC",
                                        ".SP", ".TOF", ".TOZ"}));
    // Load found placeholders, so it showed no message; the full-well test below shows the
    // opposite case.
    EXPECT_TRUE(gw.shown.empty());
}

TEST_F(AddNewCurveTest, ConvertRenamesTheFileAndGivesTheTypeItsDefaults) {
    // Mark the placeholder's data so the rename can be seen.
    ASSERT_TRUE(writeCurveSamples(file(".Custom3"), 0, {42.0f}));
    gw.answers = {Answer::Yes};
    // Index 0 of the custom list is .Custom3, and index 7 of the sorted available list is .SONIC,
    // counting from .BOF at 0.
    ASSERT_TRUE(state.convert(0, 7, gw)); // .Custom3 -> .SONIC
    EXPECT_EQ(gw.texts(), std::vector<std::string>{"Are you sure you want to convert\n.Custom3 to .SONIC"});

    EXPECT_FALSE(std::filesystem::exists(file(".Custom3")));
    std::vector<float> s;
    ASSERT_TRUE(readCurveSamples(file(".SONIC"), 0, 1, s));
    EXPECT_EQ(s[0], 42.0f);

    // Slot 3 takes the new type, and its label defaults to the type without the dot. Interval 1 of
    // its scales spans the well's depths with the type's default range.
    EXPECT_EQ(session.curveExtensions[2], ".SONIC");
    EXPECT_EQ(session.curveDefinitions[2].Label.str(), "SONIC");
    EXPECT_EQ(session.scales.at(ScaleTable::Range, 1, 3).str(), "300-100");
    EXPECT_EQ(session.scales.at(ScaleTable::Start, 1, 3).str(), "1000");
    EXPECT_EQ(session.scales.at(ScaleTable::Stop, 1, 3).str(), "1100");

    // Each changed table is also written to its file, and each file must match the session's copy.
    CurveExtensions ext;
    ASSERT_TRUE(readLogTypes(file(".LogTypes"), ext));
    EXPECT_EQ(ext[2], ".SONIC");
    CurveDefinitions defs;
    ASSERT_TRUE(readCurveDefinitions(file(".Curves"), defs));
    EXPECT_EQ(defs[2], session.curveDefinitions[2]);
    ScaleTable t;
    ASSERT_TRUE(readScaleTable(file(".scales"), t));
    EXPECT_EQ(t, session.scales);

    // The converted placeholder leaves the custom list and the type leaves the available list.
    EXPECT_EQ(state.customEntries().size(), 2u);
    EXPECT_EQ(std::count(state.availableTypes().begin(), state.availableTypes().end(), ".SONIC"), 0);
}

TEST_F(AddNewCurveTest, ConversionUsesTheWellUnitsAndTolleratesAMissingFile) {
    std::filesystem::remove(file(".Custom4"));
    gw.answers = {Answer::Yes};
    // Index 1 is .Custom4 in slot 4 and index 9 is .TOF. The placeholder's file was removed, yet
    // conversion succeeds, and the well's feet give ft units.
    ASSERT_TRUE(state.convert(1, 9, gw)); // .Custom4 -> .TOF
    EXPECT_EQ(session.curveExtensions[3], ".TOF");
    EXPECT_EQ(session.curveDefinitions[3].CurveUnits.str(), "ft");
    EXPECT_TRUE(session.scales.at(ScaleTable::Range, 1, 4).empty()); // no default range for markers
}

TEST_F(AddNewCurveTest, NoChangesWithoutAYes) {
    gw.answers = {Answer::No};
    // A No answer returns false and leaves both the slot and its file as they were.
    EXPECT_FALSE(state.convert(0, 0, gw));
    EXPECT_EQ(session.curveExtensions[2], ".Custom3");
    EXPECT_TRUE(std::filesystem::exists(file(".Custom3")));
    // An index past the custom list returns false before any question, so only the first question
    // is recorded.
    EXPECT_FALSE(state.convert(7, 0, gw)); // no such entry: nothing asked
    EXPECT_EQ(gw.shown.size(), 1u);
}

TEST_F(AddNewCurveTest, AWellWithoutPlaceholdersIsFull) {
    session.curveExtensions = {".GAS", ".ROP", ".GAMMA", ".TVD", "", "", "", ""};
    // Drops the message list from the fixture's load, so only this load's message is checked.
    gw.shown.clear();
    // Only the first four slots hold types and none is a placeholder, so load reports the well as
    // full.
    state.load(gw);
    EXPECT_EQ(gw.texts(), std::vector<std::string>{"You used up all your curves"});
    EXPECT_TRUE(state.customEntries().empty());
}

// With no well open the files' names would have no folder: nothing may be written, neither into
// the process's current directory nor anywhere else through the file layer.
TEST(AddNewCurveNoWell, WritesNoFiles) {
    MemFileSystem mem;
    // The empty file list at the end checks that no write reached the file layer while use was in
    // scope.
    UseFileSystem use(mem);
    WellSession session; // no well open: the start-up placeholders
    testing::ScriptedGateway gw;
    AddNewCurveState state(session);
    state.load(gw);
    gw.answers = {Answer::Yes};
    // The conversion is still accepted in memory; neither it nor saveChanges may write a file.
    EXPECT_TRUE(state.convert(0, 0, gw));
    state.saveChanges();
    EXPECT_EQ(mem.files(), std::vector<std::string>{});
}

} // namespace
} // namespace zel
