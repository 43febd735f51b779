/*
 * Test helpers: one snapshots a folder tree as a map from relative path to bytes, so two folders
 * can be compared; one writes the demo well; two read and write whole files as bytes.
 */
#include "office/tests/OfficeFixture.h"

#include <fstream>
#include <iterator>

#include "demo/DemoWell.h"

namespace zel::office::testing {

std::map<std::string, Bytes> folderBytes(const std::filesystem::path& dir, bool links) {
    std::map<std::string, Bytes> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        // Relative, "/"-separated paths let snapshots of different folders compare equal when
        // their contents match.
        const std::string rel = std::filesystem::relative(e.path(), dir).generic_string();
        // The symlink test must come first, because is_directory follows links and would otherwise
        // treat a link to a folder as a folder. A link to x is stored as "@x".
        if (e.is_symlink()) {
            if (links) {
                const std::string target = std::filesystem::read_symlink(e.path()).string();
                out[rel] = Bytes(target.begin(), target.end());
                out[rel].insert(out[rel].begin(), '@');
            }
        } else if (e.is_directory())
            out[rel + "/"] = {};
        else
            out[rel] = fileBytes(e.path());
    }
    return out;
}

std::filesystem::path demoWell(const std::filesystem::path& parent, int steps) {
    const std::filesystem::path dir = parent / "DEMO";
    DemoWellOptions o;
    o.steps = steps;
    o.curves = 8;
    writeDemoWell(dir, o);
    return dir;
}

Bytes fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void putFile(const std::filesystem::path& p, const Bytes& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

} // namespace zel::office::testing
