/*
 * Tests the SQL script writer. It compares the fixture well's script byte for byte with the
 * checked-in file, checks the text-quoting and database-name helpers, and runs CreateScript on
 * small wells from writeSmallWell. kToday fixes the date for both CreateScript and the ExportJob
 * clock, so the script is the same on every run. scriptOf writes sql.ddl into a temp folder and
 * returns its bytes, and fails the test when CreateScript reports an error.
 */
#include "export/SqlScript.h"

#include <gtest/gtest.h>

#include "export/ExportJob.h"
#include "export/tests/db/DbFixtureWell.h"
#include "platform/testing/ScriptedGateway.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

using testing::TempDir;

const DateTime kToday{2026, 12, 13, 9, 30, 0};

std::string scriptOf(const std::filesystem::path& well, const CurveExtensions& ext, const CurveTicks& ticks,
                     const TempDir& out) {
    auto file = out.path() / "sql.ddl";
    Status s = CreateScript(well, file, ext, ticks, kToday);
    EXPECT_TRUE(s.ok()) << s.message();
    return testing::readFileBytes(file);
}

TEST(SqlScript, FixtureWellMatchesTheCheckedInScript) {
    TempDir dir, out;
    WellSession session;
    ASSERT_TRUE(testing::openDbFixtureWell(testing::writeDbFixtureWell(dir.path()), session).ok());
    testing::FixedClock clock(kToday);
    ExportJob job(session, clock);
    job.destination = out.path();
    job.curves = testing::dbFixtureTicks();
    ASSERT_TRUE(exportSqlScript(job).ok());
    std::string diff = testing::firstDifference(testing::readFileBytes(out.path() / "sql.ddl"),
                                                testing::expectedOutput("sql.ddl"));
    EXPECT_TRUE(diff.empty()) << diff;
}

TEST(SqlScript, QuoteSQLText) {
    struct Case {
        std::string text, quoted;
    } cases[] = {
        {"  plain text   ", "'plain text'"},
        {"O'Brien", "'O''Brien'"},
        {"say \"hi\"", "'say \"hi\"'"},   // a double quote cannot end an apostrophe string
        {"ends in \\", "'ends in \\\\'"}, // nor can a backslash escape the closing apostrophe
        {"\\'", "'\\\\'''"},
        {"line\r\nbreak\ttab", "'linebreaktab'"}, // no blank where the line break was
        {"caf\xE9 \x7F", "'caf \x7F'"},
        {".Lleft label", "'left label'"},
        {".", "''"},
        {"", "''"},
        {std::string(".R") + std::string(600, 'x'), "'" + std::string(550, 'x') + "'"},
    };
    // The cases show text being trimmed and apostrophes doubled. Backslashes are doubled too. CR,
    // LF, tab and bytes above 127 are dropped, while 0x7F is kept. A leading .L or .R is removed,
    // and the last case's 600 x's are cut to 550.
    for (const auto& c : cases)
        EXPECT_EQ(QuoteSQLText(c.text), c.quoted) << c.text;
}

TEST(SqlScript, DatabaseSuffixKeepsOnlyLettersDigitsAndUnderscores) {
    struct Case {
        std::string uwi, suffix;
    } cases[] = {
        {"100/04-12-048-03W5/0", "100041204803W50"}, {"1 2\\3", "123"}, {"A_b;DROP x`--", "A_bDROPx"},
        {std::string("caf\xE9\0\0", 6), "caf"},      {"", ""},
    };
    // Only ASCII letters, digits and underscores survive, so slashes, blanks, backticks, bytes
    // above 127 and embedded zero bytes are all dropped.
    for (const auto& c : cases)
        EXPECT_EQ(DatabaseSuffix(c.uwi), c.suffix) << c.uwi;
}

TEST(SqlScript, WithoutHeaderOnlyTheLookupTablesAreWritten) {
    struct Case {
        std::string dataFile;
        bool writeHeader;
    } cases[] = {{"NAME.dat", true}, {"NAME.well", false}};
    for (const auto& c : cases) {
        TempDir dir, out;
        auto well = dir.path() / c.dataFile;
        fileio::writeWhole(well, Bytes(56));
        if (c.writeHeader)
            fileio::writeWhole(dir.path() / "NAME.hdr", WellHeader{}.encode());
        std::string script = scriptOf(well, {".GAS"}, {true}, out);
        // The empty UWI gives the database name ZEL_ with nothing after the underscore, both for
        // the .dat well with an empty header and for the .well file.
        EXPECT_NE(script.find("DROP DATABASE IF EXISTS ZEL_;\r\nCREATE DATABASE ZEL_;\r\nUSE ZEL_;\r\n"),
                  std::string::npos);
        EXPECT_NE(script.find("INSERT INTO GrainSize VALUES(6,'VC');\r\n \r\n"), std::string::npos);
        // The script must stop right after the last GrainSize row and its blank line, with no
        // WELL_DB table.
        EXPECT_TRUE(script.ends_with("INSERT INTO GrainSize VALUES(6,'VC');\r\n \r\n")) << c.dataFile;
        EXPECT_EQ(script.find("WELL_DB"), std::string::npos);
    }
}

TEST(SqlScript, RowsWithoutCurvesEndWithTheDepthText) {
    TempDir dir, out;
    WellPaths p = testing::writeSmallWell(dir.path() / "W", {1000, 1002, 240, "meter", {".GAS"}});
    // From 1000 to 1002 m at scale 240 in meters there are three rows, one metre apart, and row 3
    // is 1002.00. With the only curve unticked, each row ends in the four quoted text columns.
    std::string script = scriptOf(p.data, {".GAS"}, {false}, out);
    EXPECT_NE(
        script.find("INSERT INTO WELL_DB VALUES( 3,1002.00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, "
                    "0, 0, 0,' ',' ',' ',' ');\r\n \r\n"),
        std::string::npos);
    EXPECT_EQ(script.find("GAS"), std::string::npos);
    EXPECT_EQ(script.find("WELL_DB VALUES( 4,"), std::string::npos);
}

TEST(SqlScript, StepFollowsUnitsAndScale) {
    struct Case {
        const char* dir;
        double top, bottom;
        int scale;
        const char* units;
        const char* lastRow; // the row of the bottom depth
    } cases[] = {
        {"W600", 1000, 1010, 600, "meter", "VALUES( 6,1010.00,"},
        {"F1200", 0, 30, 1200, "feet", "VALUES( 4,30.00,"},
        {"F240", 10, 14, 240, "feet", "VALUES( 3,14.00,"},
        // a well whose own name holds the letters CORE is still a well, not a core log
        {"SCORE", 1000, 1004, 240, "meter", "VALUES( 5,1004.00,"},
    };
    for (const auto& c : cases) {
        TempDir dir, out;
        WellPaths p = testing::writeSmallWell(dir.path() / c.dir, {c.top, c.bottom, c.scale, c.units, {}});
        std::string script = scriptOf(p.data, {}, {}, out);
        auto at = script.find(c.lastRow);
        EXPECT_NE(at, std::string::npos) << c.dir;
        // Searching from just past the last row must find no further row.
        EXPECT_EQ(script.find("INSERT INTO WELL_DB", at + 1), std::string::npos)
            << c.dir << ": rows past the bottom";
    }
}

TEST(SqlScript, CurveColumnNamesThatAreNoIdentifiersAreQuoted) {
    TempDir dir, out;
    WellPaths p = testing::writeSmallWell(dir.path() / "W", {1000, 1000, 240, "meter", {".GAS 2", ".123"}});
    std::string script = scriptOf(p.data, {".GAS 2", ".123"}, {true, true}, out);
    // A name with a blank or a leading digit goes in backticks. Both curve columns of the single
    // row print -999.25.
    EXPECT_NE(script.find("    `GAS 2`  NUMERIC(16,2),\r\n    `123`  NUMERIC(16,2),\r\n"), std::string::npos);
    EXPECT_NE(script.find("' ',' ',' ',' ',-999.25,-999.25);"), std::string::npos);
}

TEST(SqlScript, UnwritableScriptIsReported) {
    TempDir dir;
    WellPaths p = testing::writeSmallWell(dir.path() / "W", {});
    Status s = CreateScript(p.data, dir.path() / "missing" / "sql.ddl", {}, {}, kToday);
    EXPECT_FALSE(s.ok());
    // The error message names the script file that could not be written.
    EXPECT_NE(s.message().find("sql.ddl"), std::string::npos);
}

} // namespace
} // namespace zel
