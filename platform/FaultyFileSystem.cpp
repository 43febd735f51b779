/*
 * Wraps another file system and injects faults on cue. Each operation first asks dead() and fails
 * once the machine has stopped. Writes and syncs through the FaultyFile objects it opens go to
 * beforeWrite and beforeSync, which raise the shared counters and decide whether to fail, cut the
 * write short or stop the machine. Renames and exchanges are counted and triggered in renameLike.
 * All counters, triggers and the crashed flag live in the FaultyFileSystem, so every open file
 * shares them.
 */
#include "platform/FaultyFileSystem.h"

namespace zel {
namespace {

// Holds the wrapped file and a reference to the faulty file system whose counters it feeds, so
// that file system must outlive every file it opened.
class FaultyFile final : public File {
  public:
    FaultyFile(std::unique_ptr<File> base, FaultyFileSystem& fs, std::filesystem::path path)
        : base_(std::move(base)), fs_(fs), path_(std::move(path)) {}

    // Reads are refused after a crash but are never counted or made to fail on their own.
    Status readAt(std::uint64_t offset, std::size_t n, std::uint8_t* dst, std::size_t& got) override {
        if (Status s = fs_.dead(); !s)
            return s;
        return base_->readAt(offset, n, dst, got);
    }
    Status writeAt(std::uint64_t offset, const std::uint8_t* data, std::size_t n) override {
        // allowed starts at n. beforeWrite sets it to 0 on any failure, or to the bytes left
        // before the crash point on the write that crosses it.
        std::size_t allowed = n;
        Status s = fs_.beforeWrite(path_, n, allowed);
        // The prefix before the crash point is still written. Then s, the crash status, is
        // returned, so the caller sees an error while part of its data has landed.
        if (allowed > 0)
            if (Status w = base_->writeAt(offset, data, allowed); !w)
                return w;
        return s;
    }
    // Takes the end from the wrapped file and goes through writeAt, so an append is counted,
    // failed or cut like any other write.
    Status append(const std::uint8_t* data, std::size_t n) override {
        std::uint64_t end = 0;
        if (Status s = base_->size(end); !s)
            return s;
        return writeAt(end, data, n);
    }
    Status size(std::uint64_t& out) override {
        if (Status s = fs_.dead(); !s)
            return s;
        return base_->size(out);
    }
    Status sync() override {
        if (Status s = fs_.beforeSync(); !s)
            return s;
        return base_->sync();
    }
    // Closing is passed straight through, even after a crash.
    Status close() override { return base_->close(); }

  private:
    std::unique_ptr<File> base_;
    FaultyFileSystem& fs_;
    std::filesystem::path path_;
};

} // namespace

// A trigger of 0 never fires, because each counter is raised to at least 1 before it is compared.
void FaultyFileSystem::reset() {
    failWriteAt_ = failSyncAt_ = failRenameAt_ = 0;
    writes_ = syncs_ = renames_ = crashAfterRename_ = 0;
    bytes_ = crashAt_ = 0;
    crashArmed_ = crashed_ = false;
    failPath_.clear();
}

Status FaultyFileSystem::dead() const {
    return crashed_ ? Status::ioError("The machine stopped") : Status::success();
}

Status FaultyFileSystem::beforeWrite(const std::filesystem::path& p, std::size_t n, std::size_t& allowed) {
    // allowed stays 0 on every early return, so nothing of a refused write lands.
    allowed = 0;
    if (crashed_)
        return dead();
    // Zero-length writes count too, so they can be the n-th write.
    ++writes_;
    // The path test compares the path given to open as a path value, not the file it names.
    if (writes_ == failWriteAt_ || (!failPath_.empty() && p == failPath_))
        return Status::ioError("Cannot write " + p.string() + ": No space left on device");
    allowed = n;
    // Example: with crashAt_ 100 and bytes_ 90, a 20-byte write gets allowed 10 and stops the
    // machine. A 10-byte write reaches the limit exactly, lands whole and still stops it. A
    // zero-length write never triggers the crash.
    if (crashArmed_ && bytes_ + n >= crashAt_ && n > 0) {
        allowed = static_cast<std::size_t>(crashAt_ - bytes_);
        bytes_ = crashAt_;
        crashed_ = true;
        return dead();
    }
    bytes_ += n;
    return Status::success();
}

Status FaultyFileSystem::beforeSync() {
    if (crashed_)
        return dead();
    // Syncs are counted only while the machine runs; after a crash they are not counted.
    ++syncs_;
    if (syncs_ == failSyncAt_)
        return Status::ioError("Cannot write: Input/output error");
    return Status::success();
}

Status FaultyFileSystem::open(const std::filesystem::path& p, OpenMode mode, std::unique_ptr<File>& out) {
    if (Status s = dead(); !s)
        return s;
    std::unique_ptr<File> f;
    if (Status s = base_.open(p, mode, f); !s)
        return s;
    // The path is kept in the wrapper so that failWritesTo can match writes made through this
    // file.
    out = std::make_unique<FaultyFile>(std::move(f), *this, p);
    return Status::success();
}

Status FaultyFileSystem::fileSize(const std::filesystem::path& p, std::uint64_t& out) {
    if (Status s = dead(); !s)
        return s;
    return base_.fileSize(p, out);
}

// The failing rename never runs its step. The crashing rename runs it and returns its status, so
// the caller sees success and only the calls after it fail. When both triggers name the same
// count, the failure returns first and no crash follows.
Status FaultyFileSystem::renameLike(const std::string& what, const std::function<Status()>& step) {
    if (Status s = dead(); !s)
        return s;
    ++renames_;
    if (renames_ == failRenameAt_)
        return Status::ioError(what + ": Input/output error");
    Status s = step();
    if (renames_ == crashAfterRename_)
        crashed_ = true;
    return s;
}

Status FaultyFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The lambda captures the paths by reference; it runs inside renameLike, before this call
    // returns.
    return renameLike("Cannot rename " + from.string(), [&] { return base_.rename(from, to); });
}

Status FaultyFileSystem::exchange(const std::filesystem::path& a, const std::filesystem::path& b) {
    return renameLike("Cannot exchange " + b.string() + " with " + a.string(),
                      [&] { return base_.exchange(a, b); });
}

Status FaultyFileSystem::remove(const std::filesystem::path& p) {
    if (Status s = dead(); !s)
        return s;
    return base_.remove(p);
}

Status FaultyFileSystem::createDirectories(const std::filesystem::path& dir) {
    if (Status s = dead(); !s)
        return s;
    return base_.createDirectories(dir);
}

Status FaultyFileSystem::children(const std::filesystem::path& dir, std::vector<std::string>& names) {
    if (Status s = dead(); !s)
        return s;
    return base_.children(dir, names);
}

Status FaultyFileSystem::syncDirectory(const std::filesystem::path& dir) {
    if (Status s = dead(); !s)
        return s;
    return base_.syncDirectory(dir);
}

Status FaultyFileSystem::status(const std::filesystem::path& p, FileStatus& out) {
    if (Status s = dead(); !s)
        return s;
    return base_.status(p, out);
}

Status FaultyFileSystem::removeTree(const std::filesystem::path& p) {
    if (Status s = dead(); !s)
        return s;
    return base_.removeTree(p);
}

Status FaultyFileSystem::setModified(const std::filesystem::path& p, std::int64_t seconds) {
    if (Status s = dead(); !s)
        return s;
    return base_.setModified(p, seconds);
}

Status FaultyFileSystem::freeSpace(const std::filesystem::path& dir, std::uint64_t& out) {
    if (Status s = dead(); !s)
        return s;
    return base_.freeSpace(dir, out);
}

Status FaultyFileSystem::lockFolder(const std::filesystem::path& dir, bool exclusive,
                                    std::unique_ptr<FolderLock>& out) {
    if (Status s = dead(); !s)
        return s;
    return base_.lockFolder(dir, exclusive, out);
}

} // namespace zel
