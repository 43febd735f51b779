// Writes the installation pictures into the program directory given as the only argument.
#include <cstdio>
#include <filesystem>

#include "catalogs/draw/InstallPictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zel-make-install-data PROGRAM_DIR\n");
        return 2;
    }
    zel::Status s = zel::writeInstallPictures(argv[1]);
    if (!s) {
        std::fprintf(stderr, "%s\n", s.message().c_str());
        return 1;
    }
    return 0;
}
