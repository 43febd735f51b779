// Writes the fixture well's LAS 2.0 (one row per record) and LAS 3.0 (two rows per record)
// files into a folder, for the check with an independent LAS reader.
#include <cstdio>
#include <filesystem>

#include "export/LasWriter.h"
#include "export/tests/las/FixtureWell.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: export_las_fixture_writer OUTDIR\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    zel::WellSession s = zel::testing::writeFixtureWell(out);
    zel::LasExportOptions o;
    o.curves = zel::testing::fixtureTicks();
    o.file = out / "fixture_v2.las";
    zel::Status st = zel::CreateLAS(s, o);
    o.version = zel::LasVersion::V3;
    o.stepRow = 1;
    o.file = out / "fixture_v3.las";
    if (st)
        st = zel::CreateLAS(s, o);
    if (!st) {
        std::fprintf(stderr, "%s\n", st.message().c_str());
        return 1;
    }
    return 0;
}
