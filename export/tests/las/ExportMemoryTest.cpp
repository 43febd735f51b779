// The memory an export holds does not grow with the length of the well: every writer's peak of
// live heap is measured, through a counting operator new in this test program, on a short and on
// a five times longer demo well.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "demo/DemoWell.h"
#include "export/ExportJob.h"
#include "platform/testing/ResourceUse.h"
#include "platform/testing/ScriptedGateway.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellPaths.h"
#include "wellstore/tests/WellFixture.h"

namespace {

std::atomic<std::size_t> liveBytes{0}, peakBytes{0};

void* counted(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    const std::size_t now = liveBytes += zel::testing::heapBlockBytes(p);
    std::size_t peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void uncounted(void* p) noexcept {
    if (!p)
        return;
    liveBytes -= zel::testing::heapBlockBytes(p);
    std::free(p);
}

} // namespace

void* operator new(std::size_t n) {
    return counted(n);
}
void* operator new[](std::size_t n) {
    return counted(n);
}
void operator delete(void* p) noexcept {
    uncounted(p);
}
void operator delete[](void* p) noexcept {
    uncounted(p);
}
void operator delete(void* p, std::size_t) noexcept {
    uncounted(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    uncounted(p);
}

namespace zel {
namespace {

struct DemoWell {
    testing::TempDir dir;
    WellSession session;
    explicit DemoWell(int steps) {
        const std::filesystem::path well = dir.path() / "DEMO";
        EXPECT_TRUE(writeDemoWell(well, {steps, 4}));
        const WellPaths p = wellPathsFor(well);
        session.dataPath = p.data;
        session.headerPath = p.header;
        EXPECT_TRUE(loadWellFiles(session));
        std::filesystem::create_directories(dir.path() / "out" / "records");
    }
};

struct Case {
    const char* name;
    ExportWriter write;
    LasVersion version = LasVersion::V2;
    int stepRow = 0;
};

// The most heap the export held at once beyond what was live before it, in bytes.
std::size_t peakOf(const Case& c, DemoWell& w) {
    const testing::FixedClock clock({2024, 3, 14, 18, 30, 0});
    ExportJob job(w.session, clock);
    job.destination = w.dir.path() / "out";
    job.recordsFolder = job.destination / "records";
    job.curves.fill(true);
    job.lasVersion = c.version;
    job.lasStepRow = c.stepRow;
    job.lasFile = job.destination / "out.las";
    job.unitsWord = "meters";
    const std::size_t before = liveBytes.load();
    peakBytes = before;
    Status s = c.write(job);
    const std::size_t peak = peakBytes.load() - before;
    EXPECT_TRUE(s) << c.name << ": " << s.message();
    return peak;
}

TEST(ExportMemory, StaysFlatInTheLengthOfTheWell) {
    const Case cases[] = {
        {"LAS 2.0", exportLas},
        {"LAS 3.0", exportLas, LasVersion::V3, 1},
        {"LAS 3.0 at a tenth of the step", exportLas, LasVersion::V3, 3},
        {"PPDM", exportPpdm},
        {"Geolog ASCII", exportGeologAscii},
        {"Geolog DAT", exportGeologDat},
        {"SQL script", exportSqlScript},
        {"XML", exportXml},
        {"synopsis", exportSynopsis},
    };
    DemoWell shortWell(4000), longWell(20000);
    // What a writer holds for its own length-bound lists (the SQL script's set of the texts
    // already written) stays far below this; the whole of any output of the long well is above it.
    constexpr std::size_t kGrowthAllowed = 256 * 1024;
    for (const Case& c : cases) {
        const std::size_t atShort = peakOf(c, shortWell);
        const std::size_t atLong = peakOf(c, longWell);
        EXPECT_LT(atLong, atShort + kGrowthAllowed)
            << c.name << ": " << atShort / 1024 << " KiB for 4,000 steps, " << atLong / 1024
            << " KiB for 20,000 steps";
    }
}

} // namespace
} // namespace zel
