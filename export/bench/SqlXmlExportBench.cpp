// The SQL script and XML exports of a 100,000-step well with eight curves.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "demo/DemoWell.h"
#include "export/SqlScript.h"
#include "export/XmlExport.h"
#include "wellstore/OpenWell.h"

namespace {

namespace fs = std::filesystem;

// A 100,000-step demo well with eight curves, written to a temporary folder and loaded once,
// shared by both benchmarks.
struct BigWell {
    fs::path dir;
    zel::WellSession session;

    BigWell() {
        // The process id in the folder name keeps parallel runs apart; removing the parent first
        // drops whatever an earlier run left there.
        dir = fs::temp_directory_path() / ("zel-export-db-bench-" + std::to_string(::getpid())) / "Bench";
        fs::remove_all(dir.parent_path());
        zel::writeDemoWell(dir, {100000, 8});
        zel::WellPaths p = zel::wellPathsFor(dir);
        session.dataPath = p.data;
        session.headerPath = p.header;
        zel::loadWellFiles(session);
    }
    ~BigWell() {
        // The error_code overload keeps a failed cleanup at program exit from throwing out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(dir.parent_path(), ec);
    }
};

BigWell& bigWell() {
    // Built on first use, before the timed loop, so writing the demo well is never part of a
    // measurement.
    static BigWell w;
    return w;
}

// Ticks all eight curve slots, so every curve with a file is exported.
const zel::CurveTicks kAllCurves = {true, true, true, true, true, true, true, true};

void BM_SqlScript100kSteps8Curves(benchmark::State& state) {
    BigWell& w = bigWell();
    zel::SystemClock clock;
    for (auto _ : state) {
        zel::Status s = zel::writeSqlScript(w.session, kAllCurves, w.dir.parent_path(), clock);
        if (!s)
            state.SkipWithError(s.message().c_str());
    }
    // Size of the last written script in decimal megabytes; the outputs go to the parent folder,
    // which the destructor removes.
    state.counters["MB"] = static_cast<double>(fs::file_size(w.dir.parent_path() / "sql.ddl")) / 1e6;
}
BENCHMARK(BM_SqlScript100kSteps8Curves)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Xml100kSteps8Curves(benchmark::State& state) {
    BigWell& w = bigWell();
    for (auto _ : state) {
        zel::Status s = zel::writeXml(w.session, kAllCurves, w.dir.parent_path());
        if (!s)
            state.SkipWithError(s.message().c_str());
    }
    state.counters["MB"] = static_cast<double>(fs::file_size(w.dir.parent_path() / "Well.XML")) / 1e6;
}
BENCHMARK(BM_Xml100kSteps8Curves)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
