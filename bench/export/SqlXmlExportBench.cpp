// The SQL script and XML exports of a 100,000-step well with eight curves.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "demo/DemoWell.h"
#include "export/ExportJob.h"
#include "platform/testing/TempFolder.h"
#include "wellstore/OpenWell.h"

namespace {

namespace fs = std::filesystem;

// A demo well of 100,000 steps and eight curves, written and loaded once in its constructor and
// shared by both benchmarks.
struct BigWell {
    fs::path dir;
    zel::WellSession session;

    BigWell() {
        // The well sits in "Bench" inside a new temporary folder. The exports write into that
        // folder, beside the well.
        dir = zel::testing::makeTempFolder("zel-export-db-bench-") / "Bench";
        zel::writeDemoWell(dir, {100000, 8});
        zel::WellPaths p = zel::wellPathsFor(dir);
        session.dataPath = p.data;
        session.headerPath = p.header;
        zel::loadWellFiles(session);
    }
    // Removes the whole temporary folder, well and export files alike. The error_code overload
    // keeps the destructor from throwing.
    ~BigWell() {
        std::error_code ec;
        fs::remove_all(dir.parent_path(), ec);
    }
};

// Built by whichever benchmark runs first, reused by the other, and destroyed at program exit.
BigWell& bigWell() {
    static BigWell w;
    return w;
}

// One tick per curve, all set, so every one of the eight curves is exported.
const zel::CurveTicks kAllCurves = {true, true, true, true, true, true, true, true};

// The job of the well's files written beside its folder.
zel::ExportJob jobFor(const BigWell& w, const zel::Clock& clock) {
    zel::ExportJob job(w.session, clock);
    // The parent folder is where the size counters below look for sql.ddl and Well.XML.
    job.destination = w.dir.parent_path();
    job.curves = kAllCurves;
    return job;
}

void BM_SqlScript100kSteps8Curves(benchmark::State& state) {
    BigWell& w = bigWell();
    zel::SystemClock clock;
    const zel::ExportJob job = jobFor(w, clock);
    for (auto _ : state) {
        zel::Status s = zel::exportSqlScript(job);
        if (!s)
            state.SkipWithError(s.message().c_str());
    }
    // Each iteration rewrites the same file; MB is its size in millions of bytes after the last
    // run.
    state.counters["MB"] = static_cast<double>(fs::file_size(w.dir.parent_path() / "sql.ddl")) / 1e6;
}
BENCHMARK(BM_SqlScript100kSteps8Curves)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Xml100kSteps8Curves(benchmark::State& state) {
    BigWell& w = bigWell();
    zel::SystemClock clock;
    const zel::ExportJob job = jobFor(w, clock);
    for (auto _ : state) {
        zel::Status s = zel::exportXml(job);
        if (!s)
            state.SkipWithError(s.message().c_str());
    }
    // Same size counter for the XML export's file.
    state.counters["MB"] = static_cast<double>(fs::file_size(w.dir.parent_path() / "Well.XML")) / 1e6;
}
BENCHMARK(BM_Xml100kSteps8Curves)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
