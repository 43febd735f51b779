// Import speed and peak memory of three LAS files of 1,000,000 rows x 8 curves (about 110 MB
// each, the same numbers): LAS 2.0, wrapped LAS 2.0 and the log set of a LAS 3.0 file. Each
// import is timed beside a plain from_chars pass over the same file (medians of RUNS runs, CPU
// time) and reported as a ratio; its peak memory is that of a fresh process of this program that
// does nothing but the one import.
//   build/bench/import_bench [RUNS]
// ZEL_BENCH_KEEP_IMPORT=<folder> keeps each import's curve files in <folder>/<file>/, to compare
// the output of two builds.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/limits/BenchLas.h"
#include "bench/limits/Goals.h"
#include "bench/limits/ReferencePasses.h"
#include "fuzz/ScratchWell.h"
#include "import/LasImport.h"
#include "platform/testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace zel;

constexpr int kRows = 1'000'000;
constexpr float kTop = 1000, kBottom = 1000 + kRows / 10;
constexpr double kPeakGoalMiB = 32;
constexpr double kRatioGoal = 1.3;
const CurveExtensions kCurves = {".GAS", ".ROP", ".GAMMA", ".TVD", ".SP", ".CNL", ".FDC", ".SONIC"};
const std::vector<int> kSlots = {kDepthSlot, 1, 2, 3, 4, 5, 6, 7, 8};

struct BenchFile {
    const char* name;  // for the GOAL lines and the kept output
    const char* label; // for the report
    void (*write)(const fs::path&, int);
};

const BenchFile kFiles[] = {
    {"las20", "LAS 2.0", bench::writeBenchLas20},
    {"las20_wrapped", "LAS 2.0 wrapped", bench::writeBenchLas20Wrapped},
    {"las30", "LAS 3.0 log set", bench::writeBenchLas30},
};

// One import of `las` into the well in `dir`; false (with a message) unless every row is written.
bool importOnce(const fs::path& las, const WellSession& well) {
    LasImportResult result;
    Status s = ImportLASFile(las, kSlots, well, nullptr, result);
    if (!s || result.rowsWritten != kRows) {
        std::fprintf(stderr, "import_bench: %s: %s (%ld rows written)\n", las.c_str(),
                     s ? "rows missing" : s.message().c_str(), result.rowsWritten);
        return false;
    }
    return true;
}

// Peak resident memory, in MiB, of a fresh process of this program that imports `las` once into
// the well in `dir`; negative when that import failed.
double peakOfImportAlone(const fs::path& las, const fs::path& dir) {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string command = "'" + self + "' --import-once '" + las.string() + "' '" + dir.string() + "'";
    std::FILE* child = popen(command.c_str(), "r");
    if (!child)
        return -1;
    // The child reads its own peak (VmHWM, which starts afresh at exec; the rusage of a child
    // would also count the memory of the parent it was started from).
    double mib = -1;
    if (std::fscanf(child, "peak_mib %lf", &mib) != 1)
        mib = -1;
    return pclose(child) == 0 && mib > 0 ? mib : -1;
}

void keepOutput(const WellSession& well, const char* name) {
    const char* keep = std::getenv("ZEL_BENCH_KEEP_IMPORT");
    if (!keep)
        return;
    const fs::path to = fs::path(keep) / name;
    fs::create_directories(to);
    for (const std::string& ext : kCurves)
        fs::copy_file(well.file(ext), to / ("SCRATCH" + ext), fs::copy_options::overwrite_existing);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--import-once") {
        if (!importOnce(argv[2], scratchSession(argv[3], kTop, kBottom, kCurves)))
            return 1;
        std::printf("peak_mib %.3f\n", bench::peakResidentMiB());
        return 0;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    const fs::path dir = testing::makeTempFolder("zel-import-bench-");
    int failed = 0;
    for (const BenchFile& b : kFiles) {
        const fs::path las = dir / (std::string(b.name) + ".las");
        b.write(las, kRows);
        const WellSession well = makeScratchWell(dir, kTop, kBottom, kCurves);
        std::printf("%s: %.1f MB\n", las.filename().c_str(), static_cast<double>(fs::file_size(las)) / 1e6);

        // Measured first, in a process of its own, so that neither the reference pass nor the
        // earlier files count towards the import's peak.
        const double peak = peakOfImportAlone(las, dir);
        if (peak < 0) {
            std::fprintf(stderr, "import_bench: the import of %s failed\n", las.c_str());
            ++failed;
            continue;
        }
        keepOutput(well, b.name);

        bool ok = true;
        bench::ParsePass parsed;
        const bench::PairedMedians m = bench::pairedMedians(
            [&] { ok &= importOnce(las, well); }, [&] { parsed = bench::fromCharsPass(las); }, runs);
        if (!ok || parsed.values < static_cast<std::size_t>(kRows) * 9) {
            std::fprintf(stderr, "import_bench: %s: the import failed or the reference read %zu values\n",
                         las.c_str(), parsed.values);
            ++failed;
        }
        const std::string label = std::string(b.label) + " import, 1,000,000 rows x 8 curves";
        bench::reportRatio(std::string("import_") + b.name, label, "from_chars pass of the same file", m,
                           kRatioGoal);
        bench::reportGoal(std::string("import_") + b.name + "_peak_mib",
                          std::string(b.label) + " import, peak memory", peak, kPeakGoalMiB, "MiB");
        fs::remove(las);
    }
    fs::remove_all(dir);
    return failed ? 1 : 0;
}
