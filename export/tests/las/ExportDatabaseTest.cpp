#include "export/ExportDatabase.h"

#include <gtest/gtest.h>

#include "export/ExportDatabaseWriters.h"
#include "export/ExportShared.h"
#include "export/tests/las/FixtureWell.h"
#include "platform/Clock.h"
#include "platform/testing/ScriptedGateway.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// Writers that record their calls in order.
struct Calls {
    std::vector<std::string> order;
    DatabaseWriters writers() {
        DatabaseWriters w;
        w.synopsis = [this](const WellSession&, const std::filesystem::path& folder) {
            order.push_back("synopsis " + folder.filename().string());
            return Status::success();
        };
        w.sql = [this](const WellSession&, const CurveTicks& t, const std::filesystem::path& dir) {
            order.push_back("sql " + std::string(t[0] ? "1" : "-") + std::string(t[1] ? "2" : "-"));
            return Status::success();
        };
        w.xml = [this](const WellSession&, const CurveTicks&, const std::filesystem::path&) {
            order.push_back("xml");
            return Status::failure("Cannot create /readonly/Well.XML");
        };
        return w;
    }
};

TEST(ExportDatabase, VersionClicksSetTheOutputStep) {
    ExportDatabaseState st;
    st.combo1 = 3;
    st.versionClicked(LasVersion::V3);
    EXPECT_EQ(st.combo1, 1);
    EXPECT_FALSE(st.combo1Enabled);
    st.versionClicked(LasVersion::V2);
    EXPECT_EQ(st.combo1, 1); // 2.0 only enables the list again
    EXPECT_TRUE(st.combo1Enabled);
    EXPECT_EQ(st.version, LasVersion::V2);
}

TEST(ExportDatabase, UnitsWordAndStepCaptions) {
    WellHeader h;
    struct Case {
        const char* units;
        const char* word;
    } cases[] = {{"meter", "meters"}, {"METER", "meters"}, {"feet", "feet"}, {"", "feet"}, {"metre", "feet"}};
    for (const auto& c : cases) {
        h.Units.set(c.units);
        EXPECT_EQ(unitsWordFor(h), c.word) << c.units;
    }
    auto captions = combo1Captions(2, "meters");
    EXPECT_EQ(captions[0], "2.00  meters");
    EXPECT_EQ(captions[1], "1.00  meters");
    EXPECT_EQ(captions[2], "0.40  meters");
    EXPECT_EQ(captions[3], "0.20  meters");
}

TEST(ExportDatabase, OkSequenceWritesInOrderAndStopsAtBlankUwi) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    s.header.Uwi.set("   ");
    std::filesystem::path dest = tmp.path() / "dest";
    std::filesystem::create_directories(dest);
    ExportDatabaseState st;
    st.synopsis = true;
    st.las = true;
    st.filename = (tmp.path() / "out.las").string();
    st.databases = {true, true, false, true, false};
    Calls calls;
    testing::ScriptedGateway gateway;
    EXPECT_EQ(runExportSequence(st, s, dest, tmp.path() / "records", calls.writers(), gateway),
              ExportOutcome::Stopped);
    EXPECT_EQ(calls.order, std::vector<std::string>{"synopsis records"});
    EXPECT_TRUE(fileio::exists(tmp.path() / "out.las"));
    EXPECT_EQ(gateway.texts(), std::vector<std::string>{"Enter the Unique Well ID in the header"});
    EXPECT_TRUE(std::filesystem::is_empty(dest)); // neither PPDM nor Geolog nor SQL
}

TEST(ExportDatabase, OkSequenceRunsEveryTickedFormatIntoTheDestination) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    std::filesystem::path dest = tmp.path() / "dest";
    std::filesystem::create_directories(dest);
    ExportDatabaseState st;
    st.las = true;
    st.curves = testing::fixtureTicks();
    st.databases = {true, true, true, true, true};
    Calls calls;
    testing::ScriptedGateway gateway;
    auto old = std::filesystem::current_path();
    std::filesystem::current_path(tmp.path());
    ExportOutcome outcome = runExportSequence(st, s, dest, tmp.path() / "records", calls.writers(), gateway);
    std::filesystem::current_path(old);
    // A blank file name becomes "Export.las" in the current directory.
    EXPECT_EQ(st.filename, "Export.las");
    EXPECT_TRUE(fileio::exists(tmp.path() / "Export.las"));
    for (const char* f : {"interval.txt", "rock_com_convert.txt", "FIXTURE.well.GASC", "WELL.DAT"})
        EXPECT_TRUE(fileio::exists(dest / f)) << f;
    EXPECT_EQ(calls.order, (std::vector<std::string>{"sql 12", "xml"}));
    // The XML writer failed: its message is shown and the dialog stays open.
    EXPECT_EQ(outcome, ExportOutcome::Stopped);
    EXPECT_EQ(gateway.texts(), std::vector<std::string>{"Cannot create /readonly/Well.XML"});
}

TEST(ExportDatabase, AFailedSynopsisIsReportedAndTheNextOutputsAreStillWritten) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    std::filesystem::path dest = tmp.path() / "dest";
    std::filesystem::create_directories(dest);
    // The synopsis folder cannot be made: a file stands where its parent folder would be.
    ASSERT_TRUE(fileio::writeWhole(tmp.path() / "blocked", Bytes{}));
    ExportDatabaseState st;
    st.synopsis = true;
    st.las = true;
    st.filename = (dest / "out.las").string();
    st.curves = testing::fixtureTicks();
    st.databases = {true, true, true, true, true};
    SystemClock clock;
    testing::ScriptedGateway gateway;
    EXPECT_EQ(runExportSequence(st, s, dest, tmp.path() / "blocked" / "records",
                                defaultDatabaseWriters(clock), gateway),
              ExportOutcome::Finished);
    ASSERT_EQ(gateway.texts().size(), 1u);
    EXPECT_EQ(gateway.texts()[0].rfind("Cannot create the folder " + (tmp.path() / "blocked").string(), 0),
              0u)
        << gateway.texts()[0];
    for (const char* f : {"out.las", "interval.txt", "rock_com_convert.txt", "FIXTURE.well.GASC", "WELL.DAT",
                          "sql.ddl", "Well.XML"})
        EXPECT_TRUE(fileio::exists(dest / f)) << f;
}

} // namespace
} // namespace zel

namespace zel {
namespace {

TEST(StepForUnits, CoreStepOnlyForCoreDataFiles) {
    struct Case {
        const char* path;
        const char* units;
        int scale;
        float step;
    } cases[] = {
        {"/w/HZ1/HZ1.well", "meter", 600, 2},    {"/w/HZ1/HZ1.core3", "meter", 600, 0.2f},
        {"/w/HZ1/HZ1.CORE12", "feet", 240, 1},   {"/w/SCORE/SCORE.well", "meter", 1200, 5},
        {"/w/CORES/CORES.well", "feet", 600, 5}, {"/w/HZ1/HZ1.corex", "meter", 240, 1},
        {"/w/HZ1/HZ1.well", "feet", 48, 2},      {"/w/HZ1/HZ1.well", "yards", 600, 1},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(StepForUnits(c.units, c.scale, c.path), c.step) << c.path;
}

} // namespace
} // namespace zel
