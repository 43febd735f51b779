/*
 * Turns the file layer's folder locks into WellLock values: a shared lock that is simply absent
 * when it fails, and an exclusive lock whose refusal comes back as a Status.
 */
#include "wellstore/WellLock.h"

namespace zel {

WellLock WellLock::shared(FileSystem& fs, const std::filesystem::path& wellDir) {
    std::unique_ptr<FolderLock> lock;
    if (!fs.lockFolder(wellDir, false, lock))
        return WellLock();
    return WellLock(std::move(lock));
}

Status WellLock::exclusive(FileSystem& fs, const std::filesystem::path& wellDir, WellLock& out) {
    // A failed call therefore leaves out holding no lock.
    out.release();
    std::unique_ptr<FolderLock> lock;
    Status s = fs.lockFolder(wellDir, true, lock);
    // An invalid-argument status from the file layer is reported as the well being open, with a
    // message that names it.
    if (s.isInvalidArgument())
        return Status::invalidArgument("The well " + wellDir.string() +
                                       " is open in the program. Close it there first; nothing was changed.");
    if (!s)
        return s;
    out = WellLock(std::move(lock));
    return Status::success();
}

} // namespace zel
