/*
 * A fixture prepares a request for folder NEWWELL: 1003 to 1998, scale 600, meter and record
 * windows of 63. Its create() runs createWell with an ask function that counts its calls and
 * returns the chosen extensions. The tests cover range snapping, blank curve and data contents,
 * the step and window counts, and the small definition files written from each type's defaults.
 * They also check that invalid ranges and depths beyond the limits are refused before asking or
 * writing, that a replaced well's files go whatever their case, and that a cancelled selection
 * gives the four standard curves. Further tests cover crash safety during replacement and copying
 * the report document from the program folder.
 */
#include "wells/create/CreateWell.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "platform/testing/ScriptedGateway.h"
#include "wells/maintain/tests/MaintainFixture.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

using testing::ScriptedGateway;

class CreateWellTest : public ::testing::Test {
  protected:
    CreateWellTest() {
        request.paths = wellPathsFor(dir.path() / "NEWWELL");
        std::filesystem::create_directories(dir.path() / "NEWWELL");
        request.top = 1003;
        request.bottom = 1998;
        request.displayScale = 600;
        request.units = "meter";
        // A window size of 63 makes the data file's size a whole number of 63-record windows.
        request.recordWindowSize = 63;
    }
    Status create(std::optional<CurveExtensions> chosen = CurveExtensions{
                      ".GAS", ".ROP", ".GAMMA", ".TVD", ".Custom5", ".Custom6", ".Custom7", ".Custom8"}) {
        return createWell(
            request, session, gw,
            [&] {
                // asked shows whether createWell reached the log-type question; refusal tests
                // expect 0.
                ++asked;
                return chosen;
            },
            programDir.path());
    }
    // The path beside the data file with the given suffix.
    std::filesystem::path file(const char* suffix) const { return withSuffix(request.paths.data, suffix); }

    testing::TempDir dir, programDir;
    CreateWellRequest request;
    WellSession session;
    ScriptedGateway gw;
    int asked = 0;
};

TEST_F(CreateWellTest, MetresAt600SnapTheRangeAndWriteBlankCurves) {
    ASSERT_TRUE(create());
    WellHeader h = testing::readHeader(request.paths.header);
    EXPECT_EQ(h.TopDepth, 1000.0f);
    // Meter at 600 gives step 2, so both ends snap to multiples of 10: 1003 to 1000 and 1998 to
    // 2000.
    EXPECT_EQ(h.BottomDepth, 2000.0f);
    EXPECT_EQ(h.DisplayScale, 600);
    EXPECT_EQ(h.Units.str(), "meter");
    EXPECT_EQ(fileio::size(request.paths.header), WellHeader::kSize);
    EXPECT_EQ(fileio::size(extensionPath(request.paths.header)), HeaderExtension::kSize);

    // 501 blocks of ten -999.25 (bytes 00 D0 79 C4) in every curve file, placeholders included.
    Bytes expected(501 * 40);
    // Repeats the four-byte pattern over 501 steps of 40 bytes.
    for (std::size_t i = 0; i < expected.size(); i += 4) {
        expected[i] = 0x00;
        expected[i + 1] = 0xD0;
        expected[i + 2] = 0x79;
        expected[i + 3] = 0xC4;
    }
    // Placeholder slots such as .Custom5 and .Custom8 get blank files too.
    for (const char* e : {".GAS", ".ROP", ".GAMMA", ".TVD", ".Custom5", ".Custom8"}) {
        Bytes b;
        ASSERT_TRUE(fileio::readWhole(file(e), b)) << e;
        EXPECT_EQ(b, expected) << e;
    }
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(gw.shown.empty());
    // The records folder is created alongside the well files.
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "NEWWELL" / "records"));
}

TEST_F(CreateWellTest, DataFileIsMadeOfBlankRecordWindows) {
    ASSERT_TRUE(create());
    // |2000 - 1000 + 2| = 1002 reached from 1 in strides of 120: nine windows of 63 records.
    Bytes b;
    ASSERT_TRUE(fileio::readWhole(request.paths.data, b));
    // Nine windows, 63 records each, and every byte zero.
    EXPECT_EQ(b.size(), 9u * 63 * DepthRecord::kSize);
    EXPECT_EQ(std::count(b.begin(), b.end(), 0), static_cast<long>(b.size()));
}

TEST_F(CreateWellTest, WindowAndStepCounts) {
    struct Case {
        double top, bottom, step;
        std::int64_t curveSteps, windows;
    };
    // Curve steps are (bottom - top) / step + 1: 1000 / 2 + 1 = 501, 60 + 1 = 61, 10 / 0.2 + 1 =
    // 51. Moving the bottom from 159 to 160 at step 1 tips the windows from 1 to 2.
    const Case cases[] = {
        {1000, 2000, 2, 501, 9}, {1000, 1000, 2, 1, 1}, {100, 160, 1, 61, 2},
        {100, 159, 1, 60, 1},    {10, 20, 0.2f, 51, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(createdCurveSteps(c.top, c.bottom, c.step), c.curveSteps) << c.top << " " << c.bottom;
        EXPECT_EQ(createdRecordWindows(c.top, c.bottom, c.step), c.windows) << c.top << " " << c.bottom;
    }
}

TEST_F(CreateWellTest, SmallFilesHoldTheDefaultsOfTheChosenTypes) {
    ASSERT_TRUE(create(
        CurveExtensions{".ROP", ".GAS", ".TVD", ".CNL", ".Custom5", ".Custom6", ".Custom7", ".Custom8"}));
    CurveExtensions ext;
    ASSERT_TRUE(readLogTypes(file(".LogTypes"), ext));
    EXPECT_EQ(ext, session.curveExtensions);
    EXPECT_EQ(ext[3], ".CNL");

    CurveDefinitions defs;
    ASSERT_TRUE(readCurveDefinitions(file(".Curves"), defs));
    // Slot 0 holds .ROP's default units, slot 1 .GAS's label, and slot 2 .TVD's track.
    EXPECT_EQ(defs[0].CurveUnits.str(), "min/m");
    EXPECT_EQ(defs[1].Label.str(), "TGAS");
    EXPECT_EQ(defs[2].Track, 2);
    EXPECT_EQ(defs[4].Track, 1); // placeholder
    EXPECT_EQ(defs[4].Label.rawView(), "        ");
    EXPECT_EQ(defs[8], CurveDefinition{}); // the ninth stays cleared

    // Non-zero values beforehand prove the read really filled the colours with zeros.
    CustomColors colors{1, 1, 1, 1, 1, 1, 1, 1};
    ASSERT_TRUE(readCustomColors(file(".CustomColors"), colors));
    EXPECT_EQ(colors, CustomColors{});

    ScaleTable t;
    ASSERT_TRUE(readScaleTable(file(".scales"), t));
    // Row 1 follows the slots: ROP 0-20, GAS 0-100, TVD no range, CNL 0-100 spanning the snapped
    // well range 1000 to 2000.
    EXPECT_EQ(t.at(ScaleTable::Range, 1, 1).str(), "0-20");
    EXPECT_EQ(t.at(ScaleTable::Range, 1, 2).str(), "0-100");
    EXPECT_TRUE(t.at(ScaleTable::Range, 1, 3).empty());
    EXPECT_EQ(t.at(ScaleTable::Range, 1, 4).str(), "0-100");
    EXPECT_EQ(t.at(ScaleTable::Start, 1, 4).str(), "1000");
    EXPECT_EQ(t.at(ScaleTable::Stop, 1, 4).str(), "2000");

    EXPECT_EQ(session.dataPath, request.paths.data);
    // Meter at 600 gives step 2; the well name comes from the folder name.
    EXPECT_EQ(session.step, 2.0f);
    EXPECT_EQ(session.wellName, "NEWWELL");
    EXPECT_EQ(session.scales, t);
}

TEST_F(CreateWellTest, InvalidRangesAreRefusedBeforeAnyFileIsWritten) {
    struct Case {
        double top, bottom;
    };
    // The request's step is 2: depths snap to multiples of 10.
    const Case cases[] = {{0, 2000}, {1000, 0}, {2000, 1000}, {1500, 1500}, {-10, 100}, {1, 2}, {1003, 1004}};
    for (const Case& c : cases) {
        request.top = c.top;
        request.bottom = c.bottom;
        Status s = create();
        EXPECT_FALSE(s);
        EXPECT_EQ(s.message(), "Please enter a valid depth range first");
    }
    // The range is refused before the log types are asked for, and nothing is written.
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "NEWWELL"));
}

// Depths a header cannot hold within the well's limits made wells that nothing opened, and the
// largest exhausted memory or overflowed the counts. They are refused before anything is asked or
// written, and a well in the folder stays as it was.
TEST_F(CreateWellTest, BottomsBeyondTheDepthLimitsAreRefusedAndTheOldWellStays) {
    // An existing 500 to 900 well that each refused request must leave untouched.
    testing::writeSmallWell(dir.path() / "NEWWELL", {500, 900});
    auto files = [&] {
        std::map<std::string, Bytes> all;
        for (const auto& e : std::filesystem::directory_iterator(dir.path() / "NEWWELL"))
            if (e.is_regular_file())
                fileio::readWhole(e.path(), all[e.path().filename().string()]);
        return all;
    };
    const auto before = files();
    const struct {
        double bottom;
        const char* shown;
    } cases[] = {
        {1000010, "1.00001e+06"},
        {16777217, "1.67772e+07"},
        {2147483648.0, "2.14748e+09"},
        {1e9, "1e+09"},
        {9223372036854775808.0, "9.22337e+18"},
        {1e30, "1e+30"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& c : cases) {
        request.bottom = c.bottom;
        Status s = create();
        EXPECT_EQ(s.message(), std::string("A depth must lie between -1000000 and 1000000: ") + c.shown);
    }
    // The refusal comes before the question, any message or file, and the session stays unopened.
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(gw.shown.empty());
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(session.dataPath.empty());
}

TEST_F(CreateWellTest, AWellAtTheDepthLimitOpens) {
    request.top = 999000;
    // The limit itself is accepted, and loadWellFiles reads the well back.
    request.bottom = 1000000;
    ASSERT_TRUE(create());
    WellSession opened;
    opened.headerPath = request.paths.header;
    opened.dataPath = request.paths.data;
    ASSERT_TRUE(loadWellFiles(opened).ok());
    EXPECT_EQ(opened.header.BottomDepth, 1000000.0f);
}

TEST_F(CreateWellTest, ReplacingAWellRemovesItsOldFilesWhateverTheirCase) {
    testing::writeSmallWell(dir.path() / "NEWWELL", {500, 900, 240, "feet", {".GAS", ".SP"}});
    // The old small files use a case unlike the one createWell writes, and must still be removed.
    ASSERT_TRUE(fileio::writeWhole(file(".curves"), Bytes(288, 7)));
    ASSERT_TRUE(fileio::writeWhole(file(".SCALES"), Bytes(4050, '9')));
    ASSERT_TRUE(create());
    EXPECT_FALSE(std::filesystem::exists(file(".curves")));
    EXPECT_FALSE(std::filesystem::exists(file(".SCALES")));
    EXPECT_EQ(fileio::size(file(".GAS")), 501u * 40);
    EXPECT_TRUE(std::filesystem::exists(file(".SP"))); // a curve of no slot is not touched
}

TEST_F(CreateWellTest, CancelledSelectionLeavesTheFourStandardCurves) {
    // std::nullopt stands for a cancelled log-type dialog.
    ASSERT_TRUE(create(std::nullopt));
    CurveExtensions ext;
    ASSERT_TRUE(readLogTypes(file(".LogTypes"), ext));
    EXPECT_EQ(ext, (CurveExtensions{".GAS", ".ROP", ".GAMMA", ".TVD", "", "", "", ""}));
    EXPECT_TRUE(std::filesystem::exists(file(".TVD")));
}

// A well replaced by a new one is there whole until the new one is complete: whatever write,
// sync or rename fails and wherever the machine stops, the folder then holds the old well or the
// new one (after the next opening completes an interrupted rewrite).
TEST(CreateWellReplacing, OldWellOrNewWellWhateverFails) {
    MemFileSystem mem;
    // The old well lives in a MemFileSystem, so the helper can snapshot it and compare after each
    // run.
    testing::memWell(mem, testing::SmallWell{500, 600});
    const auto before = testing::snapshot(mem);
    CreateWellRequest request;
    request.paths = wellPathsFor(testing::kWellDir);
    request.top = 1003;
    request.bottom = 1048;
    request.displayScale = 600;
    // Three-record windows keep the data file small.
    request.recordWindowSize = 3;
    testing::expectOldOrNewWhateverFails(
        before,
        [&] {
            WellSession session;
            ScriptedGateway gw;
            return createWell(
                request, session, gw,
                [] { return CurveExtensions{".GAS", ".SONIC", "", "", "", "", "", ""}; }, "/program");
        },
        211);
}

// Each test starts with a blanks/Wellfile.doc holding "new" in the program folder; the copy goes
// to records/NEWWELL_Wellfile.doc, named after the well.
class ReportDocumentTest : public CreateWellTest {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(programDir.path() / "blanks");
        ASSERT_TRUE(fileio::writeWhole(programDir.path() / "blanks" / "Wellfile.doc", Bytes{'n', 'e', 'w'}));
    }
    std::filesystem::path target() const {
        return dir.path() / "NEWWELL" / "records" / "NEWWELL_Wellfile.doc";
    }
    std::string targetText() const {
        Bytes b;
        fileio::readWhole(target(), b);
        return std::string(b.begin(), b.end());
    }
};

TEST_F(ReportDocumentTest, CopiedForANewWellWithoutAQuestion) {
    ASSERT_TRUE(create());
    EXPECT_EQ(targetText(), "new");
    EXPECT_TRUE(gw.shown.empty());
}

TEST_F(ReportDocumentTest, AnExistingCopyIsReplacedOnlyOnYes) {
    std::filesystem::create_directories(target().parent_path());
    // Each round restores "old", scripts one answer, and expects just the overwrite question.
    for (Answer a : {Answer::No, Answer::Yes}) {
        ASSERT_TRUE(fileio::writeWhole(target(), Bytes{'o', 'l', 'd'}));
        gw.answers = {a};
        gw.shown.clear();
        // Creation succeeds whether or not the document is overwritten.
        ASSERT_TRUE(create());
        EXPECT_EQ(gw.texts(), std::vector<std::string>{"Do you want to overwrite theWellfile.doc document"});
        EXPECT_EQ(targetText(), a == Answer::Yes ? "new" : "old");
    }
}

TEST_F(ReportDocumentTest, NotCopiedForACoreLog) {
    // A core log uses step 0.2 and kind word " core ", and gets no report document.
    request.kind = LogKind::Core;
    request.paths = wellPathsFor(dir.path() / "NEWWELL", LogKind::Core, 2);
    request.displayScale = 48;
    ASSERT_TRUE(create());
    EXPECT_FALSE(std::filesystem::exists(target()));
    EXPECT_EQ(session.step, 0.2f);
    EXPECT_EQ(session.kindWord, " core ");
}

TEST_F(ReportDocumentTest, AnExistingRecordsFolderInOtherCaseIsUsed) {
    // The records folder is matched ignoring case, so no second "records" folder appears.
    std::filesystem::create_directories(dir.path() / "NEWWELL" / "Records");
    ASSERT_TRUE(create());
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "NEWWELL" / "Records" / "NEWWELL_Wellfile.doc"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "NEWWELL" / "records"));
}

} // namespace
} // namespace zel
