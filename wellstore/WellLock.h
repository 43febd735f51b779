// Keeps the window program and zelcli from changing the same well at once. The window holds a
// shared lock on the open well's folder for as long as the well is open; a command that rewrites
// a well's files takes an exclusive lock first and refuses when the well is open elsewhere.
// The locks are the file layer's folder locks: advisory, and they vanish with the process that
// holds them.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/FileSystem.h"
#include "platform/Status.h"

namespace zel {

class WellLock {
  public:
    WellLock() = default;
    WellLock(WellLock&&) noexcept = default;
    WellLock& operator=(WellLock&&) noexcept = default;
    WellLock(const WellLock&) = delete;
    WellLock& operator=(const WellLock&) = delete;

    // A shared lock for a well open in the window; none when the folder cannot be locked.
    static WellLock shared(FileSystem& fs, const std::filesystem::path& wellDir);
    // An exclusive lock for a command that rewrites the well; refused (with a message naming the
    // well) while the well is open in the program.
    static Status exclusive(FileSystem& fs, const std::filesystem::path& wellDir, WellLock& out);

    // The same on the current file layer, where the well's files are read and written.
    static WellLock shared(const std::filesystem::path& wellDir) {
        return shared(currentFileSystem(), wellDir);
    }
    static Status exclusive(const std::filesystem::path& wellDir, WellLock& out) {
        return exclusive(currentFileSystem(), wellDir, out);
    }

    bool held() const { return lock_ != nullptr; }
    void release() { lock_.reset(); }

  private:
    explicit WellLock(std::unique_ptr<FolderLock> lock) : lock_(std::move(lock)) {}
    std::unique_ptr<FolderLock> lock_;
};

} // namespace zel
