/*
 * Exercises the export state and the OK sequence without any window. ExportDatabaseState holds
 * what the dialog's controls would hold. job() turns that state into an ExportJob with resolved
 * paths, and runExportSequence runs each ticked output in order through an ExportWriters set. The
 * Calls helper replaces some writers with recorders, while writers left unset, or the whole
 * argument left out, run the real exporters on the fixture well. The tests check the order of
 * calls, where the real files land, messages given to the gateway, progress steps and the outcome.
 */
#include "export/ExportDatabase.h"

#include <gtest/gtest.h>

#include "export/ExportShared.h"
#include "export/tests/las/FixtureWell.h"
#include "platform/Clock.h"
#include "platform/testing/ScriptedGateway.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// The real writers, but the synopsis, SQL and XML ones stand in: they record their calls in order,
// and the XML one fails.
struct Calls {
    // Each recording writer appends here as it runs, so the vector shows the order of calls.
    std::vector<std::string> order;
    ExportWriters writers() {
        ExportWriters w;
        w.synopsis = [this](const ExportJob& job) {
            order.push_back("synopsis " + job.recordsFolder.filename().string());
            return Status::success();
        };
        // The entry shows which of the first two curves the job ticked: "sql 12" for both, "sql
        // 1-" for the first only.
        w.sql = [this](const ExportJob& job) {
            order.push_back("sql " + std::string(job.curves[0] ? "1" : "-") +
                            std::string(job.curves[1] ? "2" : "-"));
            return Status::success();
        };
        w.xml = [this](const ExportJob&) {
            order.push_back("xml");
            // The XML writer always fails, so any run that reaches it ends with this message.
            return Status::ioError("Cannot create /readonly/Well.XML");
        };
        return w;
    }
};

TEST(ExportDatabase, VersionClicksSetTheOutputStep) {
    ExportDatabaseState st;
    // Starting at row 3 makes the reset by the 3.0 click visible.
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
    // The captions are the base step, its half, fifth and tenth, each with two decimals, two
    // spaces and the unit word. A base of 2 gives 2.00, 1.00, 0.40 and 0.20.
    auto captions = combo1Captions(2, "meters");
    EXPECT_EQ(captions[0], "2.00  meters");
    EXPECT_EQ(captions[1], "1.00  meters");
    EXPECT_EQ(captions[2], "0.40  meters");
    EXPECT_EQ(captions[3], "0.20  meters");
}

// The job of one press of OK takes the synopsis folder and a LAS file named without a folder in the
// well's folder, never in the process's current directory.
TEST(ExportDatabase, TheJobTakesRelativeNamesInTheWellsFolder) {
    // A default session is enough, since job() only joins the names with the folders it is given.
    const WellSession s;
    const SystemClock clock;
    struct Case {
        std::string filename;
        std::filesystem::path file;
    } cases[] = {
        {"Export.las", "/wells/HZ1/Export.las"},
        {"  logs/hz1.las ", "/wells/HZ1/logs/hz1.las"},
        {"/elsewhere/hz1.las", "/elsewhere/hz1.las"},
    };
    for (const auto& c : cases) {
        ExportDatabaseState st;
        st.filename = c.filename;
        const ExportJob job = st.job(s, clock, "/dest", "/wells/HZ1");
        EXPECT_EQ(job.lasFile, c.file) << c.filename;
        EXPECT_EQ(job.recordsFolder, "/wells/HZ1/records");
        EXPECT_EQ(job.destination, "/dest");
    }
}

TEST(ExportDatabase, OkSequenceWritesInOrderAndStopsAtBlankUwi) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    // A UWI of spaces only counts as blank.
    s.header.Uwi.set("   ");
    std::filesystem::path dest = tmp.path() / "dest";
    std::filesystem::create_directories(dest);
    ExportDatabaseState st;
    st.synopsis = true;
    st.las = true;
    st.filename = (tmp.path() / "out.las").string();
    // The entries follow the list rows PPDM, GEOLOG ASC, GEOLOG DAT, SQL and XML, so PPDM, GEOLOG
    // ASC and SQL are ticked here.
    st.databases = {true, true, false, true, false};
    Calls calls;
    testing::ScriptedGateway gateway;
    SystemClock clock;
    EXPECT_EQ(runExportSequence(st, s, dest, tmp.path(), clock, gateway, calls.writers()),
              ExportOutcome::Stopped);
    // The synopsis and the LAS file run before the UWI check stops the run. The real LAS writer
    // records nothing, so out.las on disk shows that it ran.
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
    // Every format is ticked, so the real PPDM and Geolog writers run alongside the recording SQL
    // and XML ones.
    st.databases = {true, true, true, true, true};
    Calls calls;
    testing::ScriptedGateway gateway;
    SystemClock clock;
    const std::filesystem::path wellFolder = s.dataPath.parent_path();
    ExportOutcome outcome = runExportSequence(st, s, dest, wellFolder, clock, gateway, calls.writers());
    // A blank file name becomes "Export.las", written in the well's folder.
    EXPECT_EQ(st.filename, "Export.las");
    EXPECT_TRUE(fileio::exists(wellFolder / "Export.las"));
    for (const char* f : {"interval.txt", "rock_com_convert.txt", "FIXTURE.well.GASC", "WELL.DAT"})
        EXPECT_TRUE(fileio::exists(dest / f)) << f;
    // The fixture ticks curves 1 and 2, and XML runs last.
    EXPECT_EQ(calls.order, (std::vector<std::string>{"sql 12", "xml"}));
    // The XML writer failed: its message is shown and the dialog stays open.
    EXPECT_EQ(outcome, ExportOutcome::Stopped);
    EXPECT_EQ(gateway.texts(), std::vector<std::string>{"Cannot create /readonly/Well.XML"});
}

// The progress counts the ticked outputs as each one starts, and names it; a run that finishes
// ends at the full count.
TEST(ExportDatabase, ProgressCountsTheTickedOutputs) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    ExportDatabaseState st;
    st.synopsis = true;
    // The synopsis plus GEOLOG ASC and SQL make three outputs.
    st.databases = {false, true, false, true, false};
    ExportWriters quiet;
    auto none = [](const ExportJob&) { return Status::success(); };
    // Every one of the seven writers succeeds without writing anything, so only the progress is
    // under test.
    quiet.synopsis = quiet.las = quiet.ppdm = quiet.geologAsc = quiet.geologDat = quiet.sql = quiet.xml =
        none;
    testing::ScriptedGateway gateway;
    testing::RecordingProgress progress;
    SystemClock clock;
    ASSERT_EQ(runExportSequence(st, s, tmp.path(), tmp.path(), clock, gateway, quiet, &progress),
              ExportOutcome::Finished);
    // The count of finished outputs is reported before each output starts, and the full count once
    // the last one ends.
    EXPECT_EQ(progress.steps, (std::vector<std::pair<long, long>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(progress.statuses, (std::vector<std::string>{"Writing the synopsis", "Writing the Geolog text",
                                                           "Writing the SQL script"}));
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
    // No writers are passed, so the real exporters run. The failed synopsis is reported, and the
    // run still ends Finished.
    EXPECT_EQ(runExportSequence(st, s, dest, tmp.path() / "blocked", clock, gateway),
              ExportOutcome::Finished);
    ASSERT_EQ(gateway.texts().size(), 1u);
    // rfind at position 0 tests only that the message starts with this text. The rest of the
    // message is left unchecked.
    EXPECT_EQ(gateway.texts()[0].rfind("Cannot create " + (tmp.path() / "blocked" / "records").string(), 0),
              0u)
        << gateway.texts()[0];
    // Every later output is still written into the destination.
    for (const char* f : {"out.las", "interval.txt", "rock_com_convert.txt", "FIXTURE.well.GASC", "WELL.DAT",
                          "sql.ddl", "Well.XML"})
        EXPECT_TRUE(fileio::exists(dest / f)) << f;
}

} // namespace
} // namespace zel
