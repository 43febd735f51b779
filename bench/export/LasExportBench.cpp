// LAS 2.0 export of a 100,000-step well with eight curves, and the same well's LAS 3.0 export at
// half step, each against the to_chars pass that writes the same numbers in the same formats
// (medians of 5 runs of each, alternated, CPU time).
//   build/bench/export_las_bench [RUNS]
// ZEL_BENCH_KEEP_LAS=<folder> keeps the written files (v2.las, v3.las), for comparing the output
// of two builds.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/limits/Goals.h"
#include "bench/limits/ReferencePasses.h"
#include "demo/DemoWell.h"
#include "export/LasWriter.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellPaths.h"
#include "wellstore/tests/WellFixture.h"

int main(int argc, char** argv) {
    using namespace zel;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    testing::TempDir tmp;
    const std::filesystem::path dir = tmp.path() / "BIGWELL";
    writeDemoWell(dir, {100000, 8});
    const WellPaths p = wellPathsFor(dir);
    WellSession well;
    well.dataPath = p.data;
    well.headerPath = p.header;
    loadWellFiles(well);

    int failed = 0;
    for (const auto& [version, row, name, id] :
         {std::tuple{LasVersion::V2, 0, "LAS 2.0 export, 100,000 steps x 8 curves", "las2_export"},
          {LasVersion::V3, 1, "LAS 3.0 export, the same well at half step", "las3_export"}}) {
        LasExportOptions o;
        o.version = version;
        o.stepRow = row;
        o.curves.fill(true);
        o.file = tmp.path() / "bench.las";
        Status status = CreateLAS(well, o);
        if (!status) {
            std::fprintf(stderr, "export_las_bench: %s\n", status.message().c_str());
            return 1;
        }
        const bench::FormatPass reference(o.file);
        const auto again = tmp.path() / "again.las";
        const bench::PairedMedians m = bench::pairedMedians([&] { status = CreateLAS(well, o); },
                                                            [&] { reference.writeTo(again); }, runs);
        if (!status || !bench::sameBytes(o.file, again)) {
            std::fprintf(stderr, "export_las_bench: %s: %s\n", name,
                         status ? "the reference pass wrote other bytes" : status.message().c_str());
            failed = 1;
        }
        bench::reportRatio(
            id, std::string(name) + " (" + std::to_string(std::filesystem::file_size(o.file)) + " bytes)",
            "to_chars pass", m, 2.0);
        if (const char* keep = std::getenv("ZEL_BENCH_KEEP_LAS"); keep && *keep)
            std::filesystem::copy_file(
                o.file, std::filesystem::path(keep) / (version == LasVersion::V2 ? "v2.las" : "v3.las"),
                std::filesystem::copy_options::overwrite_existing);
    }
    return failed;
}
