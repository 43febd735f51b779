#include "wellstore/WellLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zel {
namespace {

int openFolder(const std::filesystem::path& dir) {
    return ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

WellLock& WellLock::operator=(WellLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void WellLock::release() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

WellLock WellLock::shared(const std::filesystem::path& wellDir) {
    int fd = openFolder(wellDir);
    if (fd < 0)
        return WellLock();
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        ::close(fd);
        return WellLock();
    }
    return WellLock(fd);
}

Status WellLock::exclusive(const std::filesystem::path& wellDir, WellLock& out) {
    out.release();
    int fd = openFolder(wellDir);
    if (fd < 0)
        return Status::notFound("Cannot open the well folder " + wellDir.string() + ": " +
                                std::strerror(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            return Status::invalidArgument(
                "The well " + wellDir.string() +
                " is open in the program. Close it there first; nothing was changed.");
        return Status::ioError("Cannot lock the well folder " + wellDir.string() + ": " + std::strerror(err));
    }
    out = WellLock(fd);
    return Status::success();
}

} // namespace zel
