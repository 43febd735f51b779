// Writes the fixture well's LAS 2.0 (one row per record) and LAS 3.0 (two rows per record)
// files into a folder, for the check with independent LAS readers, and a LAS 3.0 file of the
// well whose second description holds a single double quote.
#include <cstdio>
#include <filesystem>

#include "export/LasWriter.h"
#include "export/tests/las/FixtureWell.h"
#include "wellstore/TextRecords.h"
#include "wellstore/WellPaths.h"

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
    // The same well with a description holding a single double quote (a thickness in inches).
    zel::LithoTextRecord quoted;
    quoted.InUse = -1;
    quoted.Text.set("1002.5 sst, 2\" bed");
    if (st)
        st = zel::writeLithoText(zel::withSuffix(s.dataPath, ".ltxt"), 2, quoted);
    o.file = out / "fixture_v3_quote.las";
    if (st)
        st = zel::CreateLAS(s, o);
    if (!st) {
        std::fprintf(stderr, "%s\n", st.message().c_str());
        return 1;
    }
    return 0;
}
