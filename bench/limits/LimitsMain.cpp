// The reference passes on their own: the from_chars pass over the import benchmark's LAS files
// and the to_chars pass writing the LAS 2.0 and 3.0 files of the export benchmark again.
//   build/bench/limits [RUNS]        (medians of RUNS runs, 5 by default)
// The LAS benchmarks run the same passes beside their own work; this program shows the limits
// alone, and checks that the to_chars pass writes exactly the bytes the writer wrote.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/limits/BenchLas.h"
#include "bench/limits/Goals.h"
#include "bench/limits/ReferencePasses.h"
#include "demo/DemoWell.h"
#include "export/LasWriter.h"
#include "platform/testing/TempFolder.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellPaths.h"

int main(int argc, char** argv) {
    using namespace zel;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const auto dir = testing::makeTempFolder("zel-limits-");

    struct ImportFile {
        void (*write)(const std::filesystem::path&, int);
        const char* name;
    };
    for (const ImportFile& f : {ImportFile{bench::writeBenchLas20, "LAS 2.0"},
                                ImportFile{bench::writeBenchLas20Wrapped, "wrapped LAS 2.0"},
                                ImportFile{bench::writeBenchLas30, "LAS 3.0"}}) {
        const auto las = dir / "import.las";
        f.write(las, 1'000'000);
        bench::ParsePass parsed;
        const double parse = bench::medianCpuSeconds([&] { parsed = bench::fromCharsPass(las); }, runs);
        std::printf(
            "from_chars pass, %s import file (1,000,000 rows x 9 fields, %.1f MB): %.3f s CPU, %zu values\n",
            f.name, static_cast<double>(std::filesystem::file_size(las)) / 1e6, parse, parsed.values);
    }

    WellSession well;
    writeDemoWell(dir / "BIGWELL", {100000, 8});
    const WellPaths paths = wellPathsFor(dir / "BIGWELL");
    well.dataPath = paths.data;
    well.headerPath = paths.header;
    loadWellFiles(well);
    int failed = 0;
    for (const auto& [version, row, name] :
         {std::tuple{LasVersion::V2, 0, "LAS 2.0"}, {LasVersion::V3, 1, "LAS 3.0"}}) {
        LasExportOptions o;
        o.version = version;
        o.stepRow = row;
        o.curves.fill(true);
        o.file = dir / "written.las";
        if (Status s = CreateLAS(well, o); !s) {
            std::fprintf(stderr, "limits: %s export failed: %s\n", name, s.message().c_str());
            return 1;
        }
        const bench::FormatPass pass(o.file);
        const auto again = dir / "again.las";
        const double format = bench::medianCpuSeconds([&] { pass.writeTo(again); }, runs);
        const bool same = bench::sameBytes(o.file, again);
        failed += !same;
        std::printf("to_chars pass, %s export of 100,000 steps x 8 curves (%zu numbers): %.3f s CPU%s\n",
                    name, pass.numbers(), format, same ? "" : "  ** output differs from the writer's **");
    }
    std::filesystem::remove_all(dir);
    return failed ? 1 : 0;
}
