// Writes the installation pictures into the program directory given as the only argument.
#include <cstdio>
#include <filesystem>

#include "catalogs/GridPicture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zel-make-install-data PROGRAM_DIR\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    zel::Status s = zel::writeBmp(dir / "horzgrid.bmp", zel::makeGridPicture());
    if (!s) {
        std::fprintf(stderr, "%s\n", s.message().c_str());
        return 1;
    }
    return 0;
}
