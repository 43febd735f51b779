/*
 * Creates and checks folders of mode 0700 with POSIX calls, each failure reported as a Status
 * naming the folder and, for system errors, errno's text.
 */
#include "platform/PrivateFolder.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zel {

Status ensurePrivateFolder(const std::filesystem::path& dir) {
    // The umask can narrow 0700 further but never widens it.
    if (::mkdir(dir.c_str(), 0700) == 0)
        return Status::success();
    if (errno != EEXIST)
        return Status::ioError("Cannot create the folder " + dir.string() + ": " + std::strerror(errno));
    struct stat st {};
    // lstat, not stat, so a link to a folder is seen as a link and refused.
    if (::lstat(dir.c_str(), &st) != 0)
        return Status::ioError("Cannot check the folder " + dir.string() + ": " + std::strerror(errno));
    const std::string refused = "The folder " + dir.string() + " is not private to this user: ";
    if (!S_ISDIR(st.st_mode))
        return Status::invalidArgument(refused +
                                       (S_ISLNK(st.st_mode) ? "it is a link" : "it is not a folder"));
    if (st.st_uid != ::geteuid())
        return Status::invalidArgument(refused + "it belongs to user " + std::to_string(st.st_uid));
    // 077 covers every group and other permission bit.
    if ((st.st_mode & 077) != 0)
        return Status::invalidArgument(refused + "others may use it");
    return Status::success();
}

Status makeFreshPrivateFolder(const std::filesystem::path& parent, const std::string& prefix,
                              std::filesystem::path& out) {
    const std::string pattern = (parent / (prefix + "XXXXXX")).string();
    // mkdtemp overwrites the trailing XXXXXX in place, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        return Status::ioError("Cannot create a folder in " + parent.string() + ": " + std::strerror(errno));
    out = name.data();
    return Status::success();
}

} // namespace zel
