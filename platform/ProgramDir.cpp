#include "platform/ProgramDir.h"

#include <system_error>

namespace zel {

std::filesystem::path resolveProgramDir(std::vector<std::string>& args, const char* argv0) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--home") {
            std::filesystem::path home = args[i + 1];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            std::error_code ec;
            auto abs = std::filesystem::absolute(home, ec);
            return ec ? home : abs;
        }
    }
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return exe.parent_path();
    return std::filesystem::absolute(argv0, ec).parent_path();
}

void createTransferFolders(const std::filesystem::path& programDir) {
    std::error_code ec;
    for (const char* name : {"send", "recv"}) {
        if (!std::filesystem::exists(programDir / name, ec))
            std::filesystem::create_directory(programDir / name, ec);
    }
}

} // namespace zel
