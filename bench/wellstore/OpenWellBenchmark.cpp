// Opening a 100,000-step well with eight curves, and one reload of the record window.
//   build/bench/wellstore_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>

#include "demo/DemoWell.h"
#include "platform/testing/ScriptedGateway.h"
#include "session/LogView.h"
#include "wellstore/CurveFile.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/OpenWell.h"

namespace {

constexpr int kSteps = 100000;

// The demo well (data down to the bottom) and the same well emptied (the search walks every file).
const std::filesystem::path& wellDir(bool empty) {
    static std::filesystem::path dirs[2];
    auto& dir = dirs[empty];
    if (dir.empty()) {
        dir = std::filesystem::temp_directory_path() / (empty ? "zelbench-empty/WELL" : "zelbench-full/WELL");
        if (!std::filesystem::exists(dir / "WELL.hdr")) {
            zel::writeDemoWell(dir, {kSteps, 8});
            if (empty) {
                zel::WellPaths p = zel::wellPathsFor(dir);
                zel::writeDepthRecords(p.data, 1, std::vector<zel::DepthRecord>(kSteps));
                for (const char* ext : {".GAS", ".ROP", ".GAMMA", ".TVD", ".SP", ".CNL", ".FDC", ".SONIC"})
                    zel::writeCurveSamples(zel::withSuffix(p.data, ext), 0,
                                           std::vector<float>(kSteps * 10, zel::kNoSample));
            }
        }
    }
    return dir;
}

void OpenWell(benchmark::State& state) {
    bool empty = state.range(0) != 0;
    const auto& dir = wellDir(empty);
    zel::testing::ScriptedGateway gateway;
    for (auto _ : state) {
        zel::LogView view(gateway);
        view.resize(800, 700);
        bool ok = view.openDirectory(dir);
        benchmark::DoNotOptimize(ok);
    }
    state.SetLabel(empty ? "no data: the search reads every file" : "demo well: data down to the bottom");
}
BENCHMARK(OpenWell)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ReloadWithWriteBack(benchmark::State& state) {
    zel::testing::ScriptedGateway gateway;
    zel::LogView view(gateway);
    view.resize(800, 700);
    view.openDirectory(wellDir(false));
    std::int64_t v = 1000;
    for (auto _ : state) {
        view.scrollTo(v);
        v = v == 1000 ? 1005 : 1000;
    }
}
BENCHMARK(ReloadWithWriteBack)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
