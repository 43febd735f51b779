#include "transfer/DriveSpace.h"

#include <sys/stat.h>
#include <system_error>

namespace zel {

std::filesystem::path driveOfFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0)
        return p;
    while (p.has_parent_path() && p.parent_path() != p) {
        struct stat up {};
        if (::stat(p.parent_path().c_str(), &up) != 0 || up.st_dev != st.st_dev)
            break;
        p = p.parent_path();
    }
    return p;
}

std::uint64_t freeBytes(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::space_info s = std::filesystem::space(folder, ec);
    return ec ? 0 : s.available;
}

} // namespace zel
