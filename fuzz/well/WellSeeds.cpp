// Writes the seed corpus of the well fuzz target: the demo well, packed, and copies of it whose
// header holds a depth range no well can have (huge, inverted, not a number, infinite). Before
// writing, it checks that the packed demo well unpacks into a well that passes validateWell.
//   fuzz_well_seeds CORPUS_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "demo/DemoWell.h"
#include "fuzz/well/WellPack.h"
#include "platform/testing/TempFolder.h"
#include "wellstore/FileIO.h"
#include "wellstore/ValidateWell.h"
#include "wellstore/WellPaths.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_well_seeds CORPUS_DIR\n");
        return 2;
    }
    const fs::path corpus = argv[1];
    const fs::path work = zel::testing::makeTempFolder("zel-fuzz-seeds-");
    const fs::path demo = work / "DEMO";
    if (zel::Status s = zel::writeDemoWell(demo, {.steps = 40, .curves = 4}); !s) {
        std::fprintf(stderr, "%s\n", s.message().c_str());
        return 1;
    }
    const std::string packed = zel::fuzz::packWell(demo);
    zel::fuzz::unpackWell(packed, work / "CHECK");
    zel::WellPaths check = zel::wellPathsFor(work / "CHECK");
    zel::WellHeader header;
    if (zel::Status s = zel::validateWell(check.header, check.data, header); !s) {
        std::fprintf(stderr, "the packed demo well does not unpack into a well: %s\n", s.message().c_str());
        return 1;
    }

    fs::create_directories(corpus);
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(corpus / name, std::ios::binary) << bytes;
    };
    write("demo", packed);
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        float top, bottom;
    } damaged[] = {{"huge", 1e30f, 1e30f},
                   {"huge-span", -1e30f, 1e30f},
                   {"inverted", 1080, 1000},
                   {"nan", nan, nan},
                   {"infinite", inf, inf}};
    const zel::WellPaths paths = zel::wellPathsFor(demo);
    for (const auto& d : damaged) {
        zel::WellHeader h = header;
        h.TopDepth = d.top;
        h.BottomDepth = d.bottom;
        zel::fileio::writeWhole(paths.header, h.encode());
        write(std::string("demo-") + d.name, zel::fuzz::packWell(demo));
    }
    fs::remove_all(work);
    return 0;
}
