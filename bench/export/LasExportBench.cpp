// LAS 2.0 export of a 100,000-step well with eight curves, and the same well's LAS 3.0 export.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "demo/DemoWell.h"
#include "export/LasWriter.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellPaths.h"
#include "wellstore/tests/WellFixture.h"

namespace {

struct BigWell {
    zel::testing::TempDir tmp;
    zel::WellSession session;
    BigWell() {
        std::filesystem::path dir = tmp.path() / "BIGWELL";
        zel::writeDemoWell(dir, {100000, 8});
        zel::WellPaths p = zel::wellPathsFor(dir);
        session.dataPath = p.data;
        session.headerPath = p.header;
        zel::loadWellFiles(session);
    }
};

BigWell& bigWell() {
    static BigWell w;
    return w;
}

void exportLas(benchmark::State& state, zel::LasVersion version, int row) {
    BigWell& w = bigWell();
    zel::LasExportOptions o;
    o.version = version;
    o.stepRow = row;
    o.curves.fill(true);
    o.file = w.tmp.path() / "bench.las";
    for (auto _ : state) {
        zel::Status s = zel::CreateLAS(w.session, o);
        if (!s)
            state.SkipWithError(s.message().c_str());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(o.file));
    // ZEL_BENCH_KEEP_LAS names a folder that receives the written file, for comparing the output
    // of two builds.
    if (const char* keep = std::getenv("ZEL_BENCH_KEEP_LAS"); keep && *keep)
        std::filesystem::copy_file(
            o.file, std::filesystem::path(keep) / (version == zel::LasVersion::V2 ? "v2.las" : "v3.las"),
            std::filesystem::copy_options::overwrite_existing);
}

void BM_Las2Export100kSteps8Curves(benchmark::State& state) {
    exportLas(state, zel::LasVersion::V2, 0);
}
void BM_Las3Export100kSteps8CurvesHalfStep(benchmark::State& state) {
    exportLas(state, zel::LasVersion::V3, 1);
}

BENCHMARK(BM_Las2Export100kSteps8Curves)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Las3Export100kSteps8CurvesHalfStep)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
