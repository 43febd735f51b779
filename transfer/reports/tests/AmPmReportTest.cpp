/*
 * Tests CreateAmPmReport against a scripted gateway and spreadsheet, using a real well and real
 * blanks in a temporary folder. ReportFixture builds a fresh well and installation for each case,
 * so every loop iteration starts clean. The tests check which blank was copied, which cells were
 * set, and how the workbook was handed over. They also check that refusals and declines leave no
 * report and make no spreadsheet calls.
 */
#include "transfer/reports/AmPmReport.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "platform/testing/ScriptedGateway.h"
#include "platform/testing/ScriptedSpreadsheet.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

using testing::ScriptedGateway;
using testing::ScriptedSpreadsheet;

std::string readText(const std::filesystem::path& p) {
    Bytes b;
    // EXPECT is used because gtest's ASSERT macros work only in functions returning void.
    EXPECT_TRUE(fileio::readWhole(p, b)) << p;
    return std::string(b.begin(), b.end());
}

void writeText(const std::filesystem::path& p, const std::string& s) {
    std::filesystem::create_directories(p.parent_path());
    ASSERT_TRUE(fileio::writeWhole(p, Bytes(s.begin(), s.end())));
}

// Records every file and folder below dir, so comparing the sets before and after a run shows
// whether anything was created.
std::set<std::filesystem::path> filesBelow(const std::filesystem::path& dir) {
    std::set<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        files.insert(e.path());
    return files;
}

// A well named "OBR 7" with a survey location, and a program directory with both blanks.
struct ReportFixture {
    testing::TempDir tmp;
    std::filesystem::path programDir = tmp.path() / "program";
    std::filesystem::path wellDir = tmp.path() / "wells" / "OBR7";
    WellSession session;
    ScriptedGateway gateway;
    ScriptedSpreadsheet sheet;

    ReportFixture() {
        WellPaths p = testing::writeSmallWell(wellDir);
        WellHeader h = testing::readHeader(p.header);
        // The leading blanks show that the name is cleaned before it is filled in; expected cells
        // below show LatLong 1 to 3 forming the first half of the location and 4 to 6 the second.
        h.WellName.set("  OBR 7 HZ");
        h.LatLong[1].set("54");
        h.LatLong[2].set("12");
        h.LatLong[3].set("30");
        h.LatLong[4].set("115");
        h.LatLong[5].set("40");
        h.LatLong[6].set("5");
        // The header is rewritten before loadWellFiles so the session reads the new name and
        // location.
        fileio::writeWhole(p.header, h.encode());
        session.dataPath = p.data;
        session.headerPath = p.header;
        EXPECT_TRUE(loadWellFiles(session));
        // Distinct contents let a test tell which blank was copied.
        writeText(programDir / "Blanks" / "report.blank.fax.xls", "FAX BLANK");
        writeText(programDir / "Blanks" / "report.blank.hub.xls", "HUB BLANK");
    }
    ReportResult create(const ReportRequest& r, ReportHandOver h = ReportHandOver::ShowToUser) {
        return CreateAmPmReport(session, programDir, r, gateway, sheet, h);
    }
    std::filesystem::path records() const { return wellDir / "Records"; }
};

ReportRequest pmHub(const char* m, const char* d, const char* y) {
    ReportRequest r;
    r.date = {m, d, y};
    r.pm = true;
    r.hub = true;
    return r;
}

TEST(AmPmReport, CopiesTheBlankUnderTheDateAsTypedAndFillsRowSeven) {
    ReportFixture f;
    // The leading blank of " 3" is trimmed, giving "3-5-2004.hub.PM.xls".
    ReportResult r = f.create(pmHub(" 3", "5", "2004"));
    ASSERT_EQ(r.kind, ReportResult::Made) << r.status.message();
    const std::filesystem::path report = f.records() / "3-5-2004.hub.PM.xls";
    EXPECT_EQ(r.report, report);
    EXPECT_EQ(readText(report), "HUB BLANK");
    EXPECT_EQ(f.sheet.opened, report);
    // The location is composed from latitude and longitude, the degree sign converted to UTF-8.
    std::map<std::pair<int, int>, std::string> expected = {
        {{7, 2}, "OBR 7 HZ"},
        {{7, 5}, "54\xC2\xB0 12' 30\" - 115\xC2\xB0 40' 5\""},
        {{7, 8}, "3-5-2004"},
    };
    EXPECT_EQ(f.sheet.cells, expected);
    // Handed to the user: shown, the cursor on row 8 column 3, never saved or closed.
    EXPECT_TRUE(f.sheet.shown);
    EXPECT_TRUE(f.sheet.released);
    EXPECT_FALSE(f.sheet.saved);
    EXPECT_FALSE(f.sheet.closed);
    // The scripted spreadsheet records the cursor move as "goto 8 3".
    EXPECT_NE(std::find(f.sheet.calls.begin(), f.sheet.calls.end(), "goto 8 3"), f.sheet.calls.end());
    // No message reached the user.
    EXPECT_TRUE(f.gateway.shown.empty());
}

TEST(AmPmReport, BatchWorkSavesAndClosesUnseen) {
    ReportFixture f;
    ReportRequest r;
    // A default request is a morning Fax report.
    r.date = {"12", "31", "2030"};
    ASSERT_EQ(f.create(r, ReportHandOver::SaveAndClose).kind, ReportResult::Made);
    EXPECT_EQ(readText(f.records() / "12-31-2030.fax.AM.xls"), "FAX BLANK");
    EXPECT_TRUE(f.sheet.saved);
    EXPECT_TRUE(f.sheet.closed);
    EXPECT_FALSE(f.sheet.shown);
    EXPECT_EQ(f.sheet.cells.size(), 3u);
}

TEST(AmPmReport, UsesAnExistingRecordsFolderWhateverItsCase) {
    ReportFixture f;
    // With a lowercase "records" present, that folder is reused and no "Records" is made beside
    // it.
    std::filesystem::create_directories(f.wellDir / "records");
    ASSERT_EQ(f.create(pmHub("3", "5", "2004")).kind, ReportResult::Made);
    EXPECT_TRUE(std::filesystem::exists(f.wellDir / "records" / "3-5-2004.hub.PM.xls"));
    EXPECT_FALSE(std::filesystem::exists(f.wellDir / "Records"));
}

TEST(AmPmReport, RefusalsLeaveNoReportBehind) {
    struct Case {
        const char* name;
        std::function<void(ReportFixture&)> arrange;
        const char* message; // start of the message
        bool recordsMade;
    } cases[] = {
        {"no well", [](ReportFixture& f) { f.session = WellSession{}; }, report::kNoWell, false},
        {"no Blanks folder", [](ReportFixture& f) { std::filesystem::remove_all(f.programDir / "Blanks"); },
         report::kNoBlanks, true},
        {"no blank of the type",
         [](ReportFixture& f) { std::filesystem::remove(f.programDir / "Blanks" / "report.blank.hub.xls"); },
         report::kNoBlank, true},
        {"no spreadsheet program", [](ReportFixture& f) { f.sheet.failing.insert("attach"); },
         report::kNoSpreadsheet, true},
    };
    for (const Case& c : cases) {
        ReportFixture f;
        c.arrange(f);
        ReportResult r = f.create(pmHub("3", "5", "2004"));
        EXPECT_EQ(r.kind, ReportResult::Refused) << c.name;
        // rfind at position 0 checks that the message starts with the expected text.
        EXPECT_EQ(r.status.message().rfind(c.message, 0), 0u) << c.name << ": " << r.status.message();
        EXPECT_EQ(std::filesystem::exists(f.records()), c.recordsMade) << c.name;
        EXPECT_FALSE(std::filesystem::exists(f.records() / "3-5-2004.hub.PM.xls")) << c.name;
        EXPECT_TRUE(f.sheet.cells.empty()) << c.name;
    }
}

TEST(AmPmReport, ABoxWithoutANumberStopsSilently) {
    for (DateBoxes d :
         {DateBoxes{"MM", "5", "2004"}, DateBoxes{"3", "", "2004"}, DateBoxes{"3", "5", "YYYY"}}) {
        ReportFixture f;
        ReportRequest r;
        r.date = d;
        EXPECT_EQ(f.create(r).kind, ReportResult::Declined);
        EXPECT_TRUE(f.gateway.shown.empty());
        // A silent stop never touches the spreadsheet.
        EXPECT_TRUE(f.sheet.calls.empty());
    }
}

TEST(AmPmReport, BoxesThatAreNotADateAreRefusedAndNoFileLandsOutsideRecords) {
    // The first two sets would point outside the records folder if used as a name, and the third
    // is 31 February.
    for (DateBoxes d : {DateBoxes{"3/../../x", "5", "2004"}, DateBoxes{"3", "5", "2004/../../../y"},
                        DateBoxes{"2", "31", "2004"}}) {
        SCOPED_TRACE(dateText(d));
        ReportFixture f;
        // Records is made beforehand so that creating it during the run does not count as a
        // change.
        std::filesystem::create_directories(f.records());
        const std::set<std::filesystem::path> before = filesBelow(f.tmp.path());
        ReportRequest r;
        r.date = d;
        ReportResult result = f.create(r);
        EXPECT_EQ(result.kind, ReportResult::Refused);
        EXPECT_EQ(result.status.message(), kNotADate + dateText(d));
        EXPECT_TRUE(f.sheet.calls.empty());
        EXPECT_EQ(filesBelow(f.tmp.path()), before);
    }
}

TEST(AmPmReport, AnExistingReportIsReplacedOnlyAfterYes) {
    for (Answer answer : {Answer::No, Answer::Yes}) {
        ReportFixture f;
        const std::filesystem::path report = f.records() / "3-5-2004.hub.PM.xls";
        writeText(report, "FILLED IN BY THE GEOLOGIST");
        // The one scripted answer is used by the overwrite question.
        f.gateway.answers.push_back(answer);
        ReportResult r = f.create(pmHub("3", "5", "2004"));
        // The question must be asked exactly once, with the overwrite text.
        ASSERT_EQ(f.gateway.texts(), std::vector<std::string>{report::kOverwrite});
        if (answer == Answer::No) {
            EXPECT_EQ(r.kind, ReportResult::Declined);
            EXPECT_EQ(readText(report), "FILLED IN BY THE GEOLOGIST");
            // After No, the spreadsheet is never attached and the geologist's file is kept.
            EXPECT_TRUE(f.sheet.calls.empty());
        } else {
            EXPECT_EQ(r.kind, ReportResult::Made);
            EXPECT_EQ(readText(report), "HUB BLANK");
        }
    }
}

TEST(AmPmReport, FailuresOfTheSpreadsheetAreReported) {
    struct Case {
        const char* failing;
        ReportHandOver handOver;
        ReportResult::Kind kind;
    } cases[] = {
        {"open", ReportHandOver::ShowToUser, ReportResult::Refused},
        {"set", ReportHandOver::ShowToUser, ReportResult::Refused},
        {"save", ReportHandOver::SaveAndClose, ReportResult::Refused},
        // Showing and moving the cursor only cost comfort: the report is still made.
        {"show", ReportHandOver::ShowToUser, ReportResult::Made},
        {"goto", ReportHandOver::ShowToUser, ReportResult::Made},
    };
    for (const Case& c : cases) {
        ReportFixture f;
        // Each case names one scripted call to fail; the refusal message must include "<name>
        // failed".
        f.sheet.failing.insert(c.failing);
        ReportResult r = f.create(pmHub("3", "5", "2004"), c.handOver);
        EXPECT_EQ(r.kind, c.kind) << c.failing;
        if (c.kind == ReportResult::Refused) {
            EXPECT_NE(r.status.message().find(std::string(c.failing) + " failed"), std::string::npos)
                << r.status.message();
        }
    }
}

} // namespace
} // namespace zel
