/*
 * Finds a folder's mount point by climbing its parents while the file layer reports the same
 * volume.
 */
#include "transfer/DriveSpace.h"

#include <system_error>

namespace zel {

std::filesystem::path driveOfFolder(FileSystem& fs, const std::filesystem::path& folder) {
    std::error_code ec;
    // Errors from absolute and weakly_canonical are not checked. A folder that is missing or
    // cannot be queried is returned as resolved.
    std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
    FileStatus here;
    if (!fs.status(p, here) || here.kind == FileKind::Missing)
        return p;
    while (p.has_parent_path() && p.parent_path() != p) {
        FileStatus up;
        if (!fs.status(p.parent_path(), up) || up.kind == FileKind::Missing || up.volume != here.volume)
            break;
        p = p.parent_path();
    }
    return p;
}

std::uint64_t freeBytes(FileSystem& fs, const std::filesystem::path& folder) {
    std::uint64_t n = 0;
    // A failed query yields 0, which MakeBackup treats as no room.
    return fs.freeSpace(folder, n) ? n : 0;
}

} // namespace zel
