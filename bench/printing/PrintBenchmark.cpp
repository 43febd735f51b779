// Printing the demo well to a PDF file as the dialog does: the header with its legend and the
// whole log body, on continuous letter paper at the draft quality. Every print is timed by the
// CPU time of the whole process (the PDF writer's compression included); after the run a line
// gives the median of five prints of the demo well (2,000 steps, 28 pages) beside its goal, the
// time per page, and the time per page of a well four times as long as a ratio to it (1.00 when
// the cost grows with the pages only). Peak memory is best read from the outside, one well
// length a run:
//   /usr/bin/time -v build/bench/print_bench --benchmark_filter=/2000
// A well of 100,000 steps is printed only when asked for by name, as it takes a while:
//   build/bench/print_bench --benchmark_filter=BM_PrintLongWell
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/limits/Goals.h"
#include "demo/DemoWell.h"
#include "platform/Progress.h"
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

using bench::median;
using bench::processCpuSeconds;

// The prints of each well length: CPU seconds of every print, and the pages of the last.
struct Prints {
    std::vector<double> cpu;
    int pages = 0;
};
std::map<int, Prints>& printsBySteps() {
    static std::map<int, Prints> prints;
    return prints;
}

// Counts the progress reports of a print and keeps the last.
struct CountingProgress : ProgressSink {
    void busy(bool) override {}
    void progress(long value, long maximum) override {
        ++reports;
        last = value;
        max = maximum;
    }
    void status(const std::string&) override {}
    long reports = 0, last = 0, max = 0;
};

// Prints the demo well of `steps` steps once per iteration, timing every print.
void printDemoWell(benchmark::State& state, int steps, ProgressSink* progress) {
    const auto dir = std::filesystem::temp_directory_path() / ("zel-print-bench-" + std::to_string(steps) +
                                                               "-" + std::to_string(std::random_device{}()));
    std::filesystem::remove_all(dir);
    writeDemoWell(dir / "DEMO", {steps, 4});
    WellSession well;
    const WellPaths paths = wellPathsFor(dir / "DEMO");
    well.dataPath = paths.data;
    well.headerPath = paths.header;
    loadWellFiles(well);
    const auto out = dir / "log.pdf";
    SilentGateway gateway;
    Prints& prints = printsBySteps()[steps];
    for (auto _ : state) {
        const double start = processCpuSeconds();
        print::ConsolePrintSystem system(out);
        print::PrintSession session(system, dir);
        session.currentPrinter = print::kPdfPrinterName;
        session.storedSettings = print::formatPdfSettings({});
        print::PrintRequest request = print::defaultPrintRequest(session, well);
        request.options.to = std::trunc(well.bottom()); // the whole log
        request.attended = false;
        if (print::runPrintJob(session, well, request, gateway, progress).result !=
                print::GoResult::Completed ||
            !print::outputDocument(session, gateway))
            state.SkipWithError("the print failed");
        prints.cpu.push_back(processCpuSeconds() - start);
    }
    prints.pages = pdfPages(out);
    state.counters["pages"] = prints.pages;
    state.counters["pdf_bytes"] = static_cast<double>(fileio::size(out).value_or(0));
    state.counters["steps"] = steps;
    state.counters["cpu_s_per_page"] = prints.pages > 0 ? median(prints.cpu) / prints.pages : 0;
    // ZEL_BENCH_KEEP_PDF names a folder that receives the printed file, for comparing PDFs
    // printed before and after a change.
    if (const char* keep = std::getenv("ZEL_BENCH_KEEP_PDF"); keep && *keep)
        std::filesystem::copy_file(out,
                                   std::filesystem::path(keep) / ("demo-" + std::to_string(steps) + ".pdf"),
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove_all(dir);
}

void BM_PrintDemoWell(benchmark::State& state) {
    printDemoWell(state, static_cast<int>(state.range(0)), nullptr);
}
BENCHMARK(BM_PrintDemoWell)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->MeasureProcessCPUTime();

// A long well, printed with progress: how often the progress moved, and whether it reached the end.
void BM_PrintLongWell(benchmark::State& state) {
    CountingProgress progress;
    printDemoWell(state, static_cast<int>(state.range(0)), &progress);
    state.counters["progress_reports"] = static_cast<double>(progress.reports);
    state.counters["progress_at_end"] = progress.max > 0 && progress.last == progress.max ? 1 : 0;
}
BENCHMARK(BM_PrintLongWell)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();

std::string goalLine(const char* name, double value, double limit, const char* unit) {
    char line[160];
    std::snprintf(line, sizeof line, "GOAL %s %.3f <= %.3f %s", name, value, limit, unit);
    return line;
}

std::string thousands(long n) {
    std::string digits = std::to_string(n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

// The summary line of the run: the goal's figure first, then the cost per page of the longer wells.
void printSummary() {
    // Linear: a page of a longer well costs at most a tenth more than a page of the demo well.
    constexpr double kGoalSeconds = 0.35, kLongGoalSeconds = 15, kLinearGoal = 1.1;
    std::vector<std::string> goals; // the lines tools/bench_guard.sh collects
    const auto& prints = printsBySteps();
    const auto demo = prints.find(2000);
    double demoPerPage = 0;
    std::vector<std::string> parts;
    char line[256];
    if (demo != prints.end() && demo->second.pages > 0) {
        const double cpu = median(demo->second.cpu);
        demoPerPage = cpu / demo->second.pages;
        std::snprintf(line, sizeof line,
                      "print demo %d pages: %.3f s CPU (goal <= %.2f s), %.4f s/page (median of %zu)",
                      demo->second.pages, cpu, kGoalSeconds, demoPerPage, demo->second.cpu.size());
        parts.emplace_back(line);
        goals.push_back(goalLine("print_demo_cpu_s", cpu, kGoalSeconds, "s"));
    }
    for (const auto& [steps, p] : prints) {
        if (steps == 2000 || p.pages == 0)
            continue;
        const double cpu = median(p.cpu), perPage = cpu / p.pages;
        std::string part = thousands(steps) + " steps: ";
        std::snprintf(line, sizeof line, "%d pages, %.3f s CPU, %.4f s/page", p.pages, cpu, perPage);
        part += line;
        if (demoPerPage > 0) {
            std::snprintf(line, sizeof line, " (linear: ratio per page %.2f)", perPage / demoPerPage);
            part += line;
            if (steps < 100000)
                goals.push_back(goalLine("print_per_page_ratio", perPage / demoPerPage, kLinearGoal, "x"));
        }
        if (steps >= 100000) {
            std::snprintf(line, sizeof line, " (goal <= %.0f s)", kLongGoalSeconds);
            part += line;
            goals.push_back(goalLine("print_long_cpu_s", cpu, kLongGoalSeconds, "s"));
        }
        parts.push_back(part);
    }
    std::string all;
    for (const std::string& part : parts)
        all += (all.empty() ? "" : "; ") + part;
    if (!all.empty())
        std::printf("%s\n", all.c_str());
    for (const std::string& goal : goals)
        std::printf("%s\n", goal.c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The long well runs only when a filter names it.
    bool filtered = false;
    for (int i = 1; i < argc; ++i)
        filtered = filtered || std::string(argv[i]).rfind("--benchmark_filter", 0) == 0;
    benchmark::Initialize(&argc, argv);
    if (!filtered)
        benchmark::SetBenchmarkFilter("BM_PrintDemoWell");
    benchmark::RunSpecifiedBenchmarks();
    printSummary();
    benchmark::Shutdown();
    return 0;
}
