// Writes the hand-made export fixture well into a folder, for the checks that feed the
// exports to outside readers: write_db_fixture DIR (the well is DIR/Fixture).
#include <cstdio>

#include "export/tests/db/DbFixtureWell.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_db_fixture DIR\n");
        return 2;
    }
    auto dir = zel::testing::writeDbFixtureWell(argv[1]);
    std::printf("%s\n", dir.c_str());
    return 0;
}
