// Peak memory of every export of a 500,000-step well. Each export runs in a process of its own
// (this program started again with --export-child), so its peak resident set, which the system
// reports when the process ends, is that export's: the counter peak_MiB. MB is the size of what it wrote.
//
// usage: export_memory_bench [--steps N] [google benchmark options]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "demo/DemoWell.h"
#include "export/ExportJob.h"
#include "platform/Clock.h"
#include "platform/testing/ResourceUse.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellPaths.h"
#include "wellstore/tests/WellFixture.h"

namespace {

namespace fs = std::filesystem;

int gSteps = 500000;

struct Export {
    const char* name;
    zel::ExportWriter write;
    zel::LasVersion version = zel::LasVersion::V2;
    int stepRow = 0;
};

const Export kExports[] = {
    {"las2", zel::exportLas},
    {"las3", zel::exportLas, zel::LasVersion::V3, 1},
    {"las3_tenth_step", zel::exportLas, zel::LasVersion::V3, 3},
    {"ppdm", zel::exportPpdm},
    {"geolog_ascii", zel::exportGeologAscii},
    {"geolog_dat", zel::exportGeologDat},
    {"sql", zel::exportSqlScript},
    {"xml", zel::exportXml},
    {"synopsis", zel::exportSynopsis},
};

// The demo well at one metre a step (scale 240), so that its range stays within the depth limits
// however many steps it has.
int makeWell(const fs::path& dir, int steps) {
    if (zel::Status s = zel::writeDemoWell(dir, {steps, 4}); !s) {
        std::fprintf(stderr, "%s\n", s.message().c_str());
        return 1;
    }
    const fs::path header = zel::wellPathsFor(dir).header;
    zel::Bytes b;
    if (zel::Status s = zel::fileio::readWhole(header, b); !s)
        return 1;
    zel::WellHeader h = zel::WellHeader::decode(b);
    h.DisplayScale = 240;
    h.BottomDepth = h.TopDepth + static_cast<float>(steps - 1);
    return zel::fileio::writeWhole(header, h.encode()) ? 0 : 1;
}

// The well is made by a process of its own too: a child's peak resident set includes the memory
// its parent held when it was started, so this process stays small.
struct LongWell {
    zel::testing::TempDir tmp;
    fs::path dir;
    bool made = false;
    LongWell() {
        dir = tmp.path() / "LONG";
        made = zel::testing::runSelf({"--make-well", dir.string(), std::to_string(gSteps)}).ok;
    }
};

LongWell& longWell() {
    static LongWell w;
    return w;
}

// The child: one export of the well into the folder.
int runExport(const std::string& name, const fs::path& wellDir, const fs::path& outDir) {
    for (const Export& e : kExports) {
        if (name != e.name)
            continue;
        zel::WellSession session;
        if (zel::Status s = zel::openWellFolder(wellDir, session); !s) {
            std::fprintf(stderr, "%s\n", s.message().c_str());
            return 1;
        }
        zel::SystemClock clock;
        zel::ExportJob job(session, clock);
        job.destination = outDir;
        job.recordsFolder = outDir;
        job.curves.fill(true);
        job.lasVersion = e.version;
        job.lasStepRow = e.stepRow;
        job.lasFile = outDir / "export.las";
        job.unitsWord = "meters";
        zel::Status s = e.write(job);
        if (!s)
            std::fprintf(stderr, "%s\n", s.message().c_str());
        return s ? 0 : 1;
    }
    std::fprintf(stderr, "no export named %s\n", name.c_str());
    return 2;
}

void BM_ExportPeakMemory(benchmark::State& state, const Export* e) {
    LongWell& w = longWell();
    const fs::path out = w.tmp.path() / e->name;
    if (!w.made) {
        state.SkipWithError("the well could not be made");
        return;
    }
    for (auto _ : state) {
        fs::remove_all(out);
        fs::create_directories(out);
        const zel::testing::ChildRun run =
            zel::testing::runSelf({"--export-child", e->name, w.dir.string(), out.string()});
        if (!run.ok) {
            state.SkipWithError("the export failed");
            return;
        }
        state.counters["peak_MiB"] = run.peakMiB;
    }
    std::uintmax_t bytes = 0;
    for (const auto& f : fs::recursive_directory_iterator(out))
        if (f.is_regular_file())
            bytes += f.file_size();
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    fs::remove_all(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--export-child") == 0)
        return runExport(argv[2], argv[3], argv[4]);
    if (argc == 4 && std::strcmp(argv[1], "--make-well") == 0)
        return makeWell(argv[2], std::atoi(argv[3]));
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--steps") == 0 && i + 1 < argc)
            gSteps = std::max(50, std::atoi(argv[++i]));
        else
            rest.push_back(argv[i]);
    }
    int n = static_cast<int>(rest.size());
    for (const Export& e : kExports)
        benchmark::RegisterBenchmark((std::string("BM_ExportPeakMemory/") + e.name).c_str(),
                                     BM_ExportPeakMemory, &e)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&n, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
