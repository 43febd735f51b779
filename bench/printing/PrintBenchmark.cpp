// Printing the demo well to a PDF file as the dialog does: the header with its legend and the
// whole log body, on continuous letter paper at the draft quality. The counters give the pages
// and the size of the file. Peak memory is best read from the outside, one well length a run:
//   /usr/bin/time -v build/bench/print_bench --benchmark_filter=/2000
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "demo/DemoWell.h"
#include "platform/testing/ScriptedGateway.h"
#include "printing/PdfSettings.h"
#include "printing/RunPrintJob.h"
#include "printing/cli/ConsolePrintSystem.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellPaths.h"

namespace {

using namespace zel;

using zel::testing::SilentGateway;

// Pages of a PDF file: its page objects, counted a block at a time so that the count itself
// does not hold the file in memory.
int pdfPages(const std::filesystem::path& file) {
    const std::string key = "/Type /Page";
    const std::uint64_t size = fileio::size(file).value_or(0);
    const std::size_t block = 1 << 20;
    int pages = 0;
    std::string carry;
    for (std::uint64_t at = 0; at < size; at += block) {
        Bytes b;
        fileio::readAt(file, at, static_cast<std::size_t>(std::min<std::uint64_t>(block, size - at)), b);
        std::string text = carry + std::string(b.begin(), b.end());
        // A key cut at the end of the block is found in the next one.
        const std::size_t keep = std::min(text.size(), key.size() + 1);
        for (std::size_t k = text.find(key); k != std::string::npos && k + key.size() < text.size();
             k = text.find(key, k + 1))
            if (text[k + key.size()] != 's')
                ++pages;
        carry = text.substr(text.size() - keep);
        // Keys lying wholly in the carried part were counted already.
        if (carry.find(key) != std::string::npos && carry.find(key) + key.size() < carry.size())
            carry.erase(0, carry.find(key) + 1);
    }
    return pages;
}

void BM_PrintDemoWell(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    const auto dir = std::filesystem::temp_directory_path() / ("zel-print-bench-" + std::to_string(steps));
    std::filesystem::remove_all(dir);
    writeDemoWell(dir / "DEMO", {steps, 4});
    WellSession well;
    const WellPaths paths = wellPathsFor(dir / "DEMO");
    well.dataPath = paths.data;
    well.headerPath = paths.header;
    loadWellFiles(well);
    const auto out = dir / "log.pdf";
    SilentGateway gateway;
    for (auto _ : state) {
        print::ConsolePrintSystem system(out);
        print::PrintSession session(system, dir);
        session.currentPrinter = print::kPdfPrinterName;
        session.storedSettings = print::formatPdfSettings({});
        print::PrintRequest request = print::defaultPrintRequest(session, well);
        request.options.to = std::trunc(well.bottom()); // the whole log
        request.attended = false;
        if (print::runPrintJob(session, well, request, gateway).result != print::GoResult::Completed ||
            !print::outputDocument(session, gateway))
            state.SkipWithError("the print failed");
    }
    state.counters["pages"] = pdfPages(out);
    state.counters["pdf_bytes"] = static_cast<double>(fileio::size(out).value_or(0));
    state.counters["steps"] = steps;
    // ZEL_BENCH_KEEP_PDF names a folder that receives the printed file, for comparing PDFs
    // printed before and after a change.
    if (const char* keep = std::getenv("ZEL_BENCH_KEEP_PDF"); keep && *keep)
        std::filesystem::copy_file(out,
                                   std::filesystem::path(keep) / ("demo-" + std::to_string(steps) + ".pdf"),
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrintDemoWell)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
