// Printing the demo well to a PDF file as the dialog does: the header with its legend and the
// whole log body, on continuous letter paper at the draft quality. The counters give the pages
// and the size of the file. Peak memory is best read from the outside, one well length a run:
//   /usr/bin/time -v build/bench/print_bench --benchmark_filter=/2000
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <string>

#include "demo/DemoWell.h"
#include "printing/PdfSettings.h"
#include "printing/PrintDialog.h"
#include "printing/cli/ConsolePrintSystem.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellPaths.h"

namespace {

using namespace zel;

class SilentGateway : public UserGateway {
  public:
    void message(const std::string&, Icon, const std::string&) override {}
    Answer ask(const std::string&, Buttons, Icon, const std::string&) override { return Answer::No; }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

// Pages of a PDF file: its page objects.
int pdfPages(const std::filesystem::path& file) {
    Bytes b;
    fileio::readWhole(file, b);
    const std::string text(b.begin(), b.end());
    int pages = 0;
    for (std::size_t at = text.find("/Type /Page"); at != std::string::npos;
         at = text.find("/Type /Page", at + 1))
        if (text.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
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
        print::ConsolePrintSystem system(out, "");
        print::PrintSession session(system, dir);
        session.currentPrinter = print::kPdfPrinterName;
        session.storedSettings = print::formatPdfSettings({});
        print::PrinterOutputFormState form(session, well, gateway);
        form.useDefaultPrinterFile = false;
        form.create();
        form.activate();
        form.text2 = std::to_string(static_cast<int>(well.bottom())); // the whole log
        if (form.go() != print::GoResult::Completed || !form.output())
            state.SkipWithError("the print failed");
    }
    state.counters["pages"] = pdfPages(out);
    state.counters["pdf_bytes"] = static_cast<double>(fileio::size(out).value_or(0));
    state.counters["steps"] = steps;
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
