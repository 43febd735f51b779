#include "export/ExportJob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "export/tests/las/FixtureWell.h"
#include "platform/MemFileSystem.h"
#include "platform/testing/ScriptedGateway.h"
#include "wellstore/FileIO.h"

namespace zel {
namespace {

using testing::firstDifference;

// A file as checked in beside the tests, read from the disk whatever file layer is in place.
std::string checkedIn(const std::string& name) {
    UseFileSystem disk(localFileSystem());
    return testing::readText(testing::fixtureExpected(name));
}

std::string contentOf(const MemFileSystem& mem, const std::filesystem::path& p) {
    const MemFileSystem::Content* c = mem.content(p);
    return c ? std::string(c->begin(), c->end()) : "<missing " + p.string() + ">";
}

// Every writer runs over an in-memory file layer holding only the fixture well. What it adds must
// be exactly its own files where the job says: a file written past the layer would be missing,
// and one written to a name without a folder (the process's current directory) or a scratch file
// left behind would show up as an extra file. Where the output is checked in, its bytes must match.
TEST(ExportJob, EachWriterAddsOnlyItsOwnFilesThroughTheFileLayer) {
    const std::string ppdm[] = {"interval.txt", "fossil.txt",   "rock_com.txt",        "grain_si.txt",
                                "major_ro.txt", "sub_inte.txt", "rock_com_convert.txt"};
    struct Case {
        const char* name;
        ExportWriter write;
        std::map<std::string, std::string> files; // path written -> checked-in file ("" when none)
    } cases[] = {
        {"synopsis",
         exportSynopsis,
         {{"/w/FIXTURE/records/Synopsis.txt", ""}, {"/w/FIXTURE/records/Synopsis.rtf", ""}}},
        {"LAS", exportLas, {{"/out/v2.las", "FIXTURE_v2.las"}}},
        {"PPDM", exportPpdm, {}},
        {"GEOLOG ASC", exportGeologAscii, {{"/out/FIXTURE.well.GASC", "FIXTURE.well.GASC"}}},
        {"GEOLOG DAT", exportGeologDat, {{"/out/WELL.DAT", "WELL.DAT"}}},
        {"SQL", exportSqlScript, {{"/out/sql.ddl", ""}}},
        {"XML", exportXml, {{"/out/Well.XML", ""}}},
    };
    for (const std::string& f : ppdm)
        cases[2].files["/out/" + f] = "ppdm/" + f;

    const testing::FixedClock clock({2024, 3, 14, 18, 30, 0});
    for (const auto& c : cases) {
        MemFileSystem mem;
        UseFileSystem use(mem);
        const WellSession s = testing::writeFixtureWell("/w");
        ASSERT_TRUE(mem.createDirectories("/out"));
        std::map<std::string, std::string> before;
        for (const std::string& f : mem.files())
            before[f] = contentOf(mem, f);

        ExportJob job(s, clock);
        job.destination = "/out";
        job.recordsFolder = "/w/FIXTURE/records";
        job.curves = testing::fixtureTicks();
        job.lasFile = "/out/v2.las";
        job.unitsWord = "meters";
        Status st = c.write(job);
        ASSERT_TRUE(st.ok()) << c.name << ": " << st.message();

        std::vector<std::string> added;
        for (const std::string& f : mem.files()) {
            auto was = before.find(f);
            if (was == before.end())
                added.push_back(f);
            else
                EXPECT_EQ(was->second, contentOf(mem, f)) << c.name << " changed " << f;
        }
        std::vector<std::string> expected;
        for (const auto& [f, fixture] : c.files)
            expected.push_back(f);
        std::sort(added.begin(), added.end());
        EXPECT_EQ(added, expected) << c.name;
        for (const auto& [f, fixture] : c.files) {
            if (fixture.empty())
                continue;
            const std::string want = checkedIn(fixture), got = contentOf(mem, f);
            EXPECT_EQ(want, got) << c.name << " " << f << ": " << firstDifference(want, got);
        }
    }
}

} // namespace
} // namespace zel
