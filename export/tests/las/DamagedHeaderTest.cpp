// Every exporter checks the well it is given: a header whose depth range no well can have is
// refused with a message naming the file before anything is written, and no export runs away
// stepping a depth that never reaches its end.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <limits>

#include "export/GeologAscii.h"
#include "export/GeologDat.h"
#include "export/LasWriter.h"
#include "export/PpdmExport.h"
#include "export/SqlScript.h"
#include "export/Synopsis.h"
#include "export/XmlExport.h"
#include "export/tests/las/FixtureWell.h"
#include "platform/Clock.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

using Exporter = std::function<Status(const WellSession&, const fs::path& dest)>;

// The label serves both in failure messages and as the name of the exporter's own output folder.
struct NamedExporter {
    const char* name;
    Exporter run;
};

// Every entry aims all its output under the dest folder it is given, whether through a file path,
// a drive folder or a "records" subfolder. An empty folder afterwards therefore means that
// exporter wrote nothing.
std::vector<NamedExporter> everyExporter() {
    // Being static, the clock can be used by the SQL lambda without a capture, and it outlives the
    // functions returned here.
    static const SystemClock clock;
    const CurveTicks ticks = testing::fixtureTicks();
    // LAS 2.0 runs with step row 3 and LAS 3.0 with row 1. Both export the fixture's ticked curves
    // into dest/Export.las.
    auto las = [ticks](LasVersion v, int row) {
        return [=](const WellSession& s, const fs::path& dest) {
            LasExportOptions o;
            o.version = v;
            o.stepRow = row;
            o.curves = ticks;
            o.file = dest / "Export.las";
            return CreateLAS(s, o);
        };
    };
    return {
        {"LAS 2.0", las(LasVersion::V2, 3)},
        {"LAS 3.0", las(LasVersion::V3, 1)},
        {"PPDM",
         [](const WellSession& s, const fs::path& dest) {
             clsExportPPDM ppdm;
             ppdm.UWI = std::string(s.header.Uwi.rawView());
             ppdm.Drive = dest;
             return ppdm.ExportWell(s.dataPath.string());
         }},
        {"GEOLOG ASC",
         [](const WellSession& s, const fs::path& dest) {
             clsExportGeologASCII asc;
             asc.units = "meters";
             asc.UWI = std::string(s.header.Uwi.rawView());
             asc.Drive = dest;
             return asc.ExportWell(s.dataPath.string());
         }},
        {"GEOLOG DAT",
         [ticks](const WellSession& s, const fs::path& dest) {
             clsExportGeologDAT dat;
             dat.Well = s.dataPath.string();
             dat.Outfile = dest / "WELL.DAT";
             dat.setCurveEntries(s, ticks);
             return dat.CreateDATFile();
         }},
        {"SQL", [ticks](const WellSession& s,
                        const fs::path& dest) { return writeSqlScript(s, ticks, dest, clock); }},
        {"XML", [ticks](const WellSession& s, const fs::path& dest) { return writeXml(s, ticks, dest); }},
        {"Synopsis",
         [](const WellSession& s, const fs::path& dest) { return WriteSynopsis(s, dest / "records"); }},
    };
}

// Runs an exporter with ten seconds to finish: one that steps a depth that never reaches its end
// cannot be stopped, so the test program ends there as a failure.
Status withinTenSeconds(const Exporter& run, const WellSession& s, const fs::path& dest,
                        const std::string& what) {
    // std::cref hands the thread the test's own session rather than a copy, while dest is copied.
    // A future from std::async waits in its destructor for the thread to end, so a timed-out
    // exporter cannot be left behind by returning. std::_Exit ends the process without running any
    // destructor.
    auto done = std::async(std::launch::async, run, std::cref(s), dest);
    if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        std::fprintf(stderr, "FAILED: %s ran for more than 10 s\n", what.c_str());
        // std::_Exit does not flush streams, so the message is flushed first.
        std::fflush(stderr);
        std::_Exit(1);
    }
    return done.get();
}

// Only the two depth fields change, and the rest of the decoded header is written back as it was.
// An ASSERT failure returns from this helper only, so the test goes on.
void setDepthRange(const fs::path& headerFile, float top, float bottom) {
    Bytes b;
    ASSERT_TRUE(fileio::readWhole(headerFile, b));
    WellHeader h = WellHeader::decode(b);
    h.TopDepth = top;
    h.BottomDepth = bottom;
    ASSERT_TRUE(fileio::writeWhole(headerFile, h.encode()));
}

TEST(DamagedHeader, EveryExporterRefusesItBeforeWritingAnything) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float top, bottom;
    } ranges[] = {{1e30f, 1e30f}, {-1e30f, 1e30f}, {nan, nan}, {inf, inf}, {1004, 1000}};
    for (const auto& r : ranges) {
        testing::TempDir tmp;
        WellSession s = testing::writeFixtureWell(tmp.path());
        // The file on disk and the session are both damaged. An exporter that rereads the header
        // and one that trusts the session therefore meet the same range.
        setDepthRange(s.headerPath, r.top, r.bottom);
        // The session as a caller that skipped the check would hold it.
        s.header.TopDepth = r.top;
        s.header.BottomDepth = r.bottom;
        for (const auto& e : everyExporter()) {
            char range[64];
            std::snprintf(range, sizeof range, " on %g..%g", static_cast<double>(r.top),
                          static_cast<double>(r.bottom));
            const std::string what = e.name + std::string(range);
            // Each exporter gets its own folder, so is_empty sees only that exporter's output.
            const fs::path dest = tmp.path() / e.name;
            fs::create_directories(dest);
            Status st = withinTenSeconds(e.run, s, dest, what);
            EXPECT_FALSE(st.ok()) << what;
            // The refusal must name the header file's path, not just say the range is bad.
            EXPECT_NE(st.message().find(s.headerPath.string()), std::string::npos)
                << what << ": " << st.message();
            EXPECT_TRUE(fs::is_empty(dest)) << what;
        }
    }
}

// The main well stays sound. Core log 2 gets a header with a range of 1e30 to 1e30 in meter units,
// and a data file of two default depth records.
TEST(DamagedHeader, ADamagedCoreStopsTheExportsThatWalkCoresBeforeTheyWrite) {
    testing::TempDir tmp;
    WellSession s = testing::writeFixtureWell(tmp.path());
    WellPaths core = wellPathsFor(tmp.path() / "FIXTURE", LogKind::Core, 2);
    WellHeader h;
    h.TopDepth = 1e30f;
    h.BottomDepth = 1e30f;
    h.Units.set("meter");
    ASSERT_TRUE(fileio::writeWhole(core.header, h.encode()));
    ASSERT_TRUE(writeDepthRecords(core.data, 1, std::vector<DepthRecord>(2)));
    for (const auto& e : everyExporter()) {
        const fs::path dest = tmp.path() / e.name;
        fs::create_directories(dest);
        Status st = withinTenSeconds(e.run, s, dest, e.name);
        const std::string name = e.name;
        // Only these three exporters are expected to read cores. They must refuse and name the
        // core's header path, not the well's.
        if (name == "PPDM" || name == "GEOLOG ASC" || name == "SQL") {
            EXPECT_FALSE(st.ok()) << name;
            EXPECT_NE(st.message().find(core.header.string()), std::string::npos)
                << name << ": " << st.message();
            EXPECT_TRUE(fs::is_empty(dest)) << name;
        } else {
            EXPECT_TRUE(st.ok()) << name << ": " << st.message(); // these never read a core
        }
    }
}

} // namespace
} // namespace zel
