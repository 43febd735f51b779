// Writes zel.1 and zelcli.1 into the folder given first and zelcli's bash completion into the file
// given second, all from the command declarations.
#include <cstdio>
#include <fstream>

#include "app/cli/ZelcliDeclarations.h"

namespace {

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "zel-make-manpages: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zel-make-manpages MANDIR COMPLETIONFILE\n");
        return 2;
    }
    const std::string dir = argv[1];
    const bool ok = writeFile(dir + "/zel.1", zel::manPage(zel::zelProgram())) &&
                    writeFile(dir + "/zelcli.1", zel::manPage(zel::zelcliProgram())) &&
                    writeFile(argv[2], zel::bashCompletion(zel::zelcliProgram()));
    return ok ? 0 : 1;
}
