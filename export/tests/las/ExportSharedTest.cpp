#include "export/ExportShared.h"

#include <gtest/gtest.h>

#include "export/tests/las/FixtureWell.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellPaths.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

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

// A missing header extension is NotFound, which the exports take as blank; one that is there but
// cannot be read is an error of its own kind, and neither fills the extension.
TEST(ReadExportExtension, TellsAMissingFileFromAnUnreadableOne) {
    testing::TempDir tmp;
    HeaderExtension x;
    x.AfeNumber.set("AFE 7");
    ASSERT_TRUE(fileio::writeWhole(tmp.path() / "good.hdrV2", x.encode()));
    fs::create_directories(tmp.path() / "folder.hdrV2");
    struct Case {
        const char* file;
        Status::Code code;
        const char* afe;
    } cases[] = {
        {"good.hdrV2", Status::Code::Ok, "AFE 7"},
        {"missing.hdrV2", Status::Code::NotFound, ""},
        {"folder.hdrV2", Status::Code::IOError, ""},
    };
    for (const auto& c : cases) {
        HeaderExtension out;
        Status s = readExportExtension(tmp.path() / c.file, out);
        EXPECT_EQ(s.code(), c.code) << c.file << ": " << s.message();
        EXPECT_EQ(CleanText(out.AfeNumber.rawView()), c.afe) << c.file;
    }
}

// The logs of a well: a core whose header is missing is no core; a header that is there but cannot
// be read (a folder of that name) stops the list with a message naming it, the well's as well.
TEST(ExportLogs, SkipsMissingCoreHeadersAndStopsAtUnreadableOnes) {
    enum class Header { CoreMissing, CoreFolder, WellFolder };
    for (Header h : {Header::CoreMissing, Header::CoreFolder, Header::WellFolder}) {
        testing::TempDir tmp;
        WellSession s = testing::writeFixtureWell(tmp.path());
        const WellPaths core = wellPathsFor(tmp.path() / "FIXTURE", LogKind::Core, 3);
        ASSERT_TRUE(writeDepthRecords(core.data, 1, std::vector<DepthRecord>(2)));
        fs::path unreadable;
        if (h == Header::CoreFolder)
            unreadable = core.header;
        if (h == Header::WellFolder) {
            unreadable = s.headerPath;
            fs::remove(unreadable);
        }
        if (!unreadable.empty())
            fs::create_directories(unreadable);
        std::vector<ExportLog> logs;
        Status st = exportLogs(s.dataPath.string(), logs);
        if (h == Header::CoreMissing) {
            ASSERT_TRUE(st.ok()) << st.message();
            ASSERT_EQ(logs.size(), 1u);
            EXPECT_EQ(logs[0].core, 0);
        } else {
            EXPECT_TRUE(st.isIOError()) << st.message();
            EXPECT_NE(st.message().find(unreadable.string()), std::string::npos) << st.message();
            EXPECT_TRUE(logs.empty());
        }
    }
}

} // namespace
} // namespace zel
