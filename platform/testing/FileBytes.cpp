/*
 * Reads and writes whole files in binary mode, so bytes pass unchanged, with no newline
 * translation.
 */
#include "platform/testing/FileBytes.h"

#include <fstream>
#include <iterator>

namespace zel::testing {

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::filesystem::path& p, const std::string& bytes) {
    // Folders that already exist are left as they are.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

} // namespace zel::testing
