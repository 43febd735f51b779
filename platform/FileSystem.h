// The one layer under every read and write of a well's files, its folders and its archives. The
// program uses the machine's file system; tests swap in an in-memory one, or a wrapper that fails
// the n-th write, sync or rename or stops after k bytes as a crash would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Status.h"

namespace zel {

// An open file. Closed when destroyed; close() reports what the destructor cannot.
class File {
  public:
    virtual ~File() = default;
    // Reads up to n bytes at offset into dst; got is how many the file held there (fewer at its end).
    virtual Status readAt(std::uint64_t offset, std::size_t n, std::uint8_t* dst, std::size_t& got) = 0;
    // Writes at offset; writing past the end extends the file (the gap reads as zero bytes).
    virtual Status writeAt(std::uint64_t offset, const std::uint8_t* data, std::size_t n) = 0;
    // Writes at the end of the file.
    virtual Status append(const std::uint8_t* data, std::size_t n) = 0;
    virtual Status size(std::uint64_t& out) = 0;
    // Makes what was written durable.
    virtual Status sync() = 0;
    virtual Status close() = 0;

    Status append(const std::string& s) {
        return append(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    }
};

enum class OpenMode {
    Read,     // an existing file, for reading
    Update,   // read and write; created empty when missing
    Truncate, // created or emptied, for writing
    Append,   // created when missing; writes go to the end
    // A new file for reading and writing: refused when anything (a file, a folder, a link) is
    // already there, so that a name given twice or one that meets a link is never written through.
    CreateNew,
};

enum class FileKind { Missing, File, Directory, Link, Other };

// What is at a path, the path itself (a link is reported as a link, never followed).
struct FileStatus {
    FileKind kind = FileKind::Missing;
    std::uint64_t size = 0;    // of a file
    std::int64_t modified = 0; // seconds since 1970-01-01 UTC
    std::uint64_t volume = 0;  // equal for two entries on the same drive
};

// A lock on a folder, held until it is destroyed; the process that holds it may end without
// releasing it, and the lock goes with it.
class FolderLock {
  public:
    virtual ~FolderLock() = default;
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // NotFound when a file opened for reading is missing; IOError for every other refusal.
    virtual Status open(const std::filesystem::path& p, OpenMode mode, std::unique_ptr<File>& out) = 0;
    // The length of a regular file; NotFound when there is none.
    virtual Status fileSize(const std::filesystem::path& p, std::uint64_t& out) = 0;
    virtual bool isFile(const std::filesystem::path& p) = 0;
    virtual bool isDirectory(const std::filesystem::path& p) = 0;
    // Replaces `to` when it exists; a single step as far as readers can tell.
    virtual Status rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Removing a missing file is not an error.
    virtual Status remove(const std::filesystem::path& p) = 0;
    virtual Status createDirectories(const std::filesystem::path& dir) = 0;
    // The names (not paths) of the entries of a directory, in no particular order.
    virtual Status children(const std::filesystem::path& dir, std::vector<std::string>& names) = 0;
    // Makes renames and creations in the directory durable.
    virtual Status syncDirectory(const std::filesystem::path& dir) = 0;

    // What is at p. Nothing there is success with kind Missing.
    virtual Status status(const std::filesystem::path& p, FileStatus& out) = 0;
    // Removes p and, when it is a folder, everything below it; links are removed, never followed.
    // Removing what is missing is not an error.
    virtual Status removeTree(const std::filesystem::path& p) = 0;
    // Swaps two entries in one step: each takes the other's name, so a reader finds the one or
    // the other at either name, never nothing.
    virtual Status exchange(const std::filesystem::path& a, const std::filesystem::path& b) = 0;
    // Sets a file's modification time (seconds since 1970-01-01 UTC).
    virtual Status setModified(const std::filesystem::path& p, std::int64_t seconds) = 0;
    // Bytes an unprivileged user may still write on the drive that holds dir.
    virtual Status freeSpace(const std::filesystem::path& dir, std::uint64_t& out) = 0;
    // Locks a folder without waiting: shared locks go together, an exclusive one goes alone.
    // InvalidArgument when another holder's lock stands in the way, NotFound when the folder is
    // missing.
    virtual Status lockFolder(const std::filesystem::path& dir, bool exclusive,
                              std::unique_ptr<FolderLock>& out) = 0;
};

// The machine's own file system.
FileSystem& localFileSystem();

// The file system the domain reads and writes through: the machine's, unless a test has put
// another in place on this thread with UseFileSystem.
FileSystem& currentFileSystem();

class UseFileSystem {
  public:
    explicit UseFileSystem(FileSystem& fs);
    ~UseFileSystem();
    UseFileSystem(const UseFileSystem&) = delete;
    UseFileSystem& operator=(const UseFileSystem&) = delete;

  private:
    FileSystem* previous_;
};

// Rewrites a whole file so that, whatever fails and wherever the machine stops, the old file or
// the new one is there whole, never a mixture: the content is written to a file beside the
// target, synced, renamed over the target, and the directory synced. On failure the file beside
// is removed and the target is untouched.
Status rewriteFileAtomically(FileSystem& fs, const std::filesystem::path& target,
                             const std::function<Status(File&)>& write);
Status rewriteFileAtomically(FileSystem& fs, const std::filesystem::path& target, const std::uint8_t* data,
                             std::size_t n);

// The name of the file beside the target that an atomic rewrite writes first.
std::filesystem::path rewriteScratchPath(const std::filesystem::path& target);

// Copies a file so that the copy appears whole or not at all (an atomic rewrite of `to`).
Status copyFileAtomically(FileSystem& fs, const std::filesystem::path& from, const std::filesystem::path& to);

// Whether anything (a file, a folder, a link) is at p.
bool entryExists(FileSystem& fs, const std::filesystem::path& p);

} // namespace zel
