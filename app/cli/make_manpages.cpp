// Writes zel.1 and zelcli.1 into the folder given first and zelcli's bash completion into the file
// given second, all from the command declarations.
#include <cstdio>

#include "app/cli/ZelcliDeclarations.h"
#include "platform/FileSystem.h"

namespace {

bool writeFile(const std::string& path, const std::string& text) {
    const zel::Status s = zel::rewriteFileAtomically(
        zel::localFileSystem(), path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (!s)
        std::fprintf(stderr, "zel-make-manpages: %s\n", s.message().c_str());
    return s.ok();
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
