// The machine's file system through POSIX descriptors: positioned reads and writes, fsync of
// files and directories, rename(2) for atomic replacement, renameat2(2) for exchanges and flock(2)
// for folder locks.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/FileSystem.h"

namespace zel {
namespace {

// ENOENT maps to NotFound and every other errno to IOError. The message joins the action, the path
// and the system's error text.
Status errnoStatus(const char* what, const std::filesystem::path& p, int err) {
    std::string m = std::string(what) + " " + p.string() + ": " + std::strerror(err);
    return err == ENOENT ? Status::notFound(m) : Status::ioError(m);
}

class LocalFile final : public File {
  public:
    LocalFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    ~LocalFile() override { close(); }

    // Loops over short reads and retries on EINTR. Reaching end of file stops early with success,
    // leaving got below n.
    Status readAt(std::uint64_t offset, std::size_t n, std::uint8_t* dst, std::size_t& got) override {
        got = 0;
        while (got < n) {
            ssize_t r = ::pread(fd_, dst + got, n - got, static_cast<off_t>(offset + got));
            if (r < 0) {
                if (errno == EINTR)
                    continue;
                return errnoStatus("Cannot read", path_, errno);
            }
            if (r == 0)
                break;
            got += static_cast<std::size_t>(r);
        }
        return Status::success();
    }

    // Retries until all n bytes are written, since pwrite may write fewer than asked.
    Status writeAt(std::uint64_t offset, const std::uint8_t* data, std::size_t n) override {
        std::size_t done = 0;
        while (done < n) {
            ssize_t w = ::pwrite(fd_, data + done, n - done, static_cast<off_t>(offset + done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return errnoStatus("Cannot write", path_, errno);
            }
            done += static_cast<std::size_t>(w);
        }
        return Status::success();
    }

    // The Append mode opens without O_APPEND, so the end is taken from fstat at each call and
    // written there with pwrite.
    Status append(const std::uint8_t* data, std::size_t n) override {
        std::uint64_t end = 0;
        if (Status s = size(end); !s)
            return s;
        return writeAt(end, data, n);
    }

    Status size(std::uint64_t& out) override {
        struct stat st;
        if (::fstat(fd_, &st) != 0)
            return errnoStatus("Cannot read", path_, errno);
        out = static_cast<std::uint64_t>(st.st_size);
        return Status::success();
    }

    Status sync() override {
        if (::fsync(fd_) != 0)
            return errnoStatus("Cannot write", path_, errno);
        return Status::success();
    }

    // fd_ is set to -1 before the result is checked, so a failed close is never retried. Later
    // calls, including the destructor's, return success.
    Status close() override {
        if (fd_ < 0)
            return Status::success();
        int r = ::close(fd_);
        fd_ = -1;
        if (r != 0)
            return errnoStatus("Cannot write", path_, errno);
        return Status::success();
    }

  private:
    int fd_;
    std::filesystem::path path_;
};

// An flock(2) lock on an open folder: released when the descriptor is closed.
class LocalFolderLock final : public FolderLock {
  public:
    explicit LocalFolderLock(int fd) : fd_(fd) {}
    // Closing the descriptor releases the flock taken on it.
    ~LocalFolderLock() override { ::close(fd_); }

  private:
    int fd_;
};

class LocalFileSystem final : public FileSystem {
  public:
    Status open(const std::filesystem::path& p, OpenMode mode, std::unique_ptr<File>& out) override {
        // O_CLOEXEC keeps the descriptor out of programs started by this process.
        int flags = O_CLOEXEC;
        switch (mode) {
        case OpenMode::Read:
            flags |= O_RDONLY;
            break;
        case OpenMode::Update:
        case OpenMode::Append:
            flags |= O_RDWR | O_CREAT;
            break;
        case OpenMode::Truncate:
            flags |= O_RDWR | O_CREAT | O_TRUNC;
            break;
        case OpenMode::CreateNew:
            // O_EXCL makes open fail when any entry is at the path, including a link, and
            // O_NOFOLLOW refuses a link as well.
            flags |= O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW;
            break;
        }
        // New files get mode 0666, reduced by the process umask.
        int fd = ::open(p.c_str(), flags, 0666);
        if (fd < 0)
            return errnoStatus(mode == OpenMode::Read ? "Cannot open" : "Cannot create", p, errno);
        struct stat st;
        // Rejects directories and other non-regular entries that open accepted, for example a
        // directory opened for reading.
        if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
            ::close(fd);
            return Status::ioError("Not a file: " + p.string());
        }
        out = std::make_unique<LocalFile>(fd, p);
        return Status::success();
    }

    Status fileSize(const std::filesystem::path& p, std::uint64_t& out) override {
        struct stat st;
        // stat follows links, so a link to a regular file reports that file's size. Anything else
        // that is not a regular file is NotFound.
        if (::stat(p.c_str(), &st) != 0)
            return errnoStatus("Cannot open", p, errno);
        if (!S_ISREG(st.st_mode))
            return Status::notFound("Not a file: " + p.string());
        out = static_cast<std::uint64_t>(st.st_size);
        return Status::success();
    }

    bool isFile(const std::filesystem::path& p) override {
        struct stat st;
        // Unlike status, isFile and isDirectory follow links.
        return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    }

    bool isDirectory(const std::filesystem::path& p) override {
        struct stat st;
        return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    Status rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        // rename(2) replaces an existing `to` in one step. The error names the source path.
        if (::rename(from.c_str(), to.c_str()) != 0)
            return errnoStatus("Cannot rename", from, errno);
        return Status::success();
    }

    Status remove(const std::filesystem::path& p) override {
        // unlink does not remove directories; a missing file counts as removed.
        if (::unlink(p.c_str()) != 0 && errno != ENOENT)
            return errnoStatus("Cannot delete", p, errno);
        return Status::success();
    }

    Status createDirectories(const std::filesystem::path& dir) override {
        std::error_code ec;
        // Folders that already exist are not an error.
        std::filesystem::create_directories(dir, ec);
        if (ec)
            return Status::ioError("Cannot create " + dir.string() + ": " + ec.message());
        return Status::success();
    }

    Status children(const std::filesystem::path& dir, std::vector<std::string>& names) override {
        // names is cleared first, so on an iteration error it holds only the entries read so far.
        names.clear();
        std::error_code ec;
        std::filesystem::directory_iterator it(dir, ec), end;
        if (ec)
            return (ec == std::errc::no_such_file_or_directory ? Status::notFound : Status::ioError)(
                "Cannot read the folder " + dir.string() + ": " + ec.message());
        for (; it != end; it.increment(ec)) {
            if (ec)
                return Status::ioError("Cannot read the folder " + dir.string() + ": " + ec.message());
            names.push_back(it->path().filename().string());
        }
        return Status::success();
    }

    Status syncDirectory(const std::filesystem::path& dir) override {
        // An empty path means the current directory, both here and in lockFolder.
        int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return errnoStatus("Cannot open", dir, errno);
        int r = ::fsync(fd);
        // errno is saved before close, which may change it.
        int err = errno;
        ::close(fd);
        // Some file systems cannot sync a directory; the rename is then as durable as they make it.
        if (r != 0 && err != EINVAL && err != EROFS)
            return errnoStatus("Cannot write", dir, err);
        return Status::success();
    }

    Status status(const std::filesystem::path& p, FileStatus& out) override {
        out = FileStatus{};
        struct stat st;
        // lstat reports a link itself rather than its target.
        if (::lstat(p.c_str(), &st) != 0) {
            // ENOTDIR, a path component that is not a folder, also means nothing is there, which
            // is success with kind Missing.
            if (errno == ENOENT || errno == ENOTDIR)
                return Status::success();
            return errnoStatus("Cannot read", p, errno);
        }
        out.kind = S_ISREG(st.st_mode)   ? FileKind::File
                   : S_ISDIR(st.st_mode) ? FileKind::Directory
                   : S_ISLNK(st.st_mode) ? FileKind::Link
                                         : FileKind::Other;
        out.size = out.kind == FileKind::File ? static_cast<std::uint64_t>(st.st_size) : 0;
        // Only whole seconds are kept; the nanoseconds are dropped.
        out.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec);
        out.volume = static_cast<std::uint64_t>(st.st_dev);
        return Status::success();
    }

    Status removeTree(const std::filesystem::path& p) override {
        std::error_code ec;
        // remove_all removes links without following them, and a missing path is not an error.
        std::filesystem::remove_all(p, ec);
        if (ec)
            return Status::ioError("Cannot delete " + p.string() + ": " + ec.message());
        return Status::success();
    }

    Status exchange(const std::filesystem::path& a, const std::filesystem::path& b) override {
        // RENAME_EXCHANGE needs both entries to exist and swaps them in one step. Every failure,
        // even a missing entry, is an IOError.
        if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) != 0)
            return Status::ioError("Cannot exchange " + b.string() + " with " + a.string() + ": " +
                                   std::strerror(errno));
        return Status::success();
    }

    Status setModified(const std::filesystem::path& p, std::int64_t seconds) override {
        // Access and modification times are both set to the same second. AT_SYMLINK_NOFOLLOW sets
        // the times of a link itself.
        const timespec times[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
        if (::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
            return errnoStatus("Cannot write", p, errno);
        return Status::success();
    }

    Status freeSpace(const std::filesystem::path& dir, std::uint64_t& out) override {
        std::error_code ec;
        const std::filesystem::space_info s = std::filesystem::space(dir, ec);
        if (ec)
            return Status::ioError("Cannot read the free space of " + dir.string() + ": " + ec.message());
        // available is the space open to unprivileged users, smaller than free by any reserved
        // blocks.
        out = s.available;
        return Status::success();
    }

    Status lockFolder(const std::filesystem::path& dir, bool exclusive,
                      std::unique_ptr<FolderLock>& out) override {
        out.reset();
        // Any failure to open the folder is reported as NotFound.
        int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return Status::notFound("Cannot open the folder " + dir.string() + ": " + std::strerror(errno));
        // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting.
        if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
            const int err = errno;
            ::close(fd);
            if (err == EWOULDBLOCK)
                return Status::invalidArgument("The folder " + dir.string() + " is locked");
            return Status::ioError("Cannot lock the folder " + dir.string() + ": " + std::strerror(err));
        }
        // The lock object takes over the descriptor and closes it when destroyed.
        out = std::make_unique<LocalFolderLock>(fd);
        return Status::success();
    }
};

// The file system chosen for this thread; null means the machine's own.
thread_local FileSystem* tCurrent = nullptr;

} // namespace

FileSystem& localFileSystem() {
    // Made once, on first use; the initialisation of a function-local static is thread-safe.
    static LocalFileSystem fs;
    return fs;
}

FileSystem& currentFileSystem() {
    return tCurrent ? *tCurrent : localFileSystem();
}

// The previous choice is kept, so nested UseFileSystem objects restore each other in reverse order
// of creation.
UseFileSystem::UseFileSystem(FileSystem& fs) : previous_(tCurrent) {
    tCurrent = &fs;
}

UseFileSystem::~UseFileSystem() {
    tCurrent = previous_;
}

} // namespace zel
