// Import speed of a LAS 2.0 file of 1,000,000 rows x 8 curves (about 100 MB) into a well that
// covers it. Run: build/bin/import_bench  (bytes_per_second is the figure).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "fuzz/ScratchWell.h"
#include "import/LasImport.h"
#include "platform/testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 1'000'000;
const zel::CurveExtensions kCurves = {".GAS", ".ROP", ".GAMMA", ".TVD", ".SP", ".CNL", ".FDC", ".SONIC"};

struct Setup {
    fs::path dir = zel::testing::makeTempFolder("zel-import-bench-");
    fs::path las = dir / "big.las";
    zel::WellSession well;
    std::uintmax_t bytes = 0;

    Setup() {
        // Rows every 0.1 m from 1000 m; the well covers 1000 to 101000 m with step 1.
        well = zel::makeScratchWell(dir, 1000, 1000 + kRows / 10, kCurves);
        std::FILE* f = std::fopen(las.c_str(), "wb");
        std::fputs(
            "~VERSION INFORMATION\r\n VERS. 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\r\n"
            " WRAP. NO : ONE LINE PER DEPTH STEP\r\n~WELL INFORMATION\r\nNULL. -999.25 : NULL VALUE\r\n"
            "~CURVE INFORMATION\r\nDEPT.M : 1 DEPTH\r\n",
            f);
        for (int c = 0; c < 8; ++c)
            std::fprintf(f, "C%d.U : %d CURVE\r\n", c + 1, c + 2);
        std::fputs("~A\r\n", f);
        for (int r = 0; r < kRows; ++r) {
            double d = 1000 + r * 0.1;
            std::fprintf(f, "%12.2f", d);
            for (int c = 0; c < 8; ++c)
                std::fprintf(f, " %11.4f",
                             (r % 97 == 0 && c == 2) ? -999.25 : 900 + c * 10 + (r % 1000) * 0.0137);
            std::fputs("\r\n", f);
        }
        std::fclose(f);
        bytes = fs::file_size(las);
    }
    ~Setup() { fs::remove_all(dir); }
};

void BM_ImportLas100MB(benchmark::State& state) {
    static Setup setup;
    std::vector<int> slots = {zel::kDepthSlot, 1, 2, 3, 4, 5, 6, 7, 8};
    for (auto _ : state) {
        zel::LasImportResult result;
        zel::Status s = zel::ImportLASFile(setup.las, slots, setup.well, nullptr, result);
        if (!s || result.rowsWritten != kRows)
            state.SkipWithError(s ? "rows missing" : s.message().c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * setup.bytes));
    state.counters["file_MB"] = static_cast<double>(setup.bytes) / 1e6;
}
BENCHMARK(BM_ImportLas100MB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
