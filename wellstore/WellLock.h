// Keeps the window program and zelcli from changing the same well at once. The window holds a
// shared lock on the open well's folder for as long as the well is open; a command that rewrites
// a well's files takes an exclusive lock first and refuses when the well is open elsewhere.
// The locks are advisory (flock on the folder) and vanish with the process that holds them.
#pragma once

#include <filesystem>

#include "platform/Status.h"

namespace zel {

class WellLock {
  public:
    WellLock() = default;
    ~WellLock() { release(); }
    WellLock(WellLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    WellLock& operator=(WellLock&& other) noexcept;
    WellLock(const WellLock&) = delete;
    WellLock& operator=(const WellLock&) = delete;

    // A shared lock for a well open in the window; none when the folder cannot be locked.
    static WellLock shared(const std::filesystem::path& wellDir);
    // An exclusive lock for a command that rewrites the well; refused (with a message naming the
    // well) while the well is open in the program.
    static Status exclusive(const std::filesystem::path& wellDir, WellLock& out);

    bool held() const { return fd_ >= 0; }
    void release();

  private:
    explicit WellLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace zel
