/*
 * Keeps a whole file system in maps keyed by normalized path strings: files_ holds each file's
 * bytes behind a shared pointer, modified_ the times set on files, dirs_ the folders (starting
 * with "/" and "."), and locks_ the folder lock counts. open hands out MemFile handles that share
 * the byte vector with files_, so writes through a handle show in content() and in later opens,
 * and a rename keeps them attached. Folder renames and removeTree work on key prefixes through
 * below and rewrite every map. exchange is three renames through a temporary name. MemFolderLock
 * releases its count in locks_ when destroyed.
 */
#include "platform/MemFileSystem.h"

#include <algorithm>
#include <cstring>

namespace zel {
namespace {

class MemFile final : public File {
  public:
    // The vector is shared with the file system's map, so a handle keeps its bytes even after
    // remove drops the file from the map.
    MemFile(std::shared_ptr<MemFileSystem::Content> data, bool writable)
        : data_(std::move(data)), writable_(writable) {}

    Status readAt(std::uint64_t offset, std::size_t n, std::uint8_t* dst, std::size_t& got) override {
        got = 0;
        // A read at or past the end succeeds with got 0; otherwise got is clamped to what remains,
        // e.g. size 10, offset 8, n 5 gives got 2.
        if (offset < data_->size()) {
            got = static_cast<std::size_t>(std::min<std::uint64_t>(n, data_->size() - offset));
            std::memcpy(dst, data_->data() + offset, got);
        }
        return Status::success();
    }
    Status writeAt(std::uint64_t offset, const std::uint8_t* data, std::size_t n) override {
        if (!writable_)
            return Status::ioError("Cannot write: the file is open for reading");
        // Writing past the end grows the vector with zero bytes: size 4, offset 6, n 2 resizes to
        // 8, and bytes 4 and 5 are zero.
        if (data_->size() < offset + n)
            data_->resize(offset + n, 0);
        // memcpy is skipped for a zero-length write, whose pointer may be null; such a write still
        // extends the file up to offset.
        if (n)
            std::memcpy(data_->data() + offset, data, n);
        return Status::success();
    }
    Status append(const std::uint8_t* data, std::size_t n) override {
        // Appends at the shared vector's current size, so appends through any handle land after
        // the latest bytes.
        return writeAt(data_->size(), data, n);
    }
    Status size(std::uint64_t& out) override {
        out = data_->size();
        return Status::success();
    }
    // Nothing to flush; close leaves the handle usable.
    Status sync() override { return Status::success(); }
    Status close() override { return Status::success(); }

  private:
    std::shared_ptr<MemFileSystem::Content> data_;
    bool writable_;
};

} // namespace

std::string MemFileSystem::key(const std::filesystem::path& p) {
    // lexically_normal folds "." and ".." ("a/./b/../c" becomes "a/c"); trailing slashes are
    // stripped, but a lone "/" stays, and an empty path becomes ".".
    std::string k = p.lexically_normal().string();
    while (k.size() > 1 && k.back() == '/')
        k.pop_back();
    return k.empty() ? "." : k;
}

bool MemFileSystem::parentExists(const std::string& k) const {
    std::filesystem::path parent = std::filesystem::path(k).parent_path();
    // A bare name such as "x" has an empty parent and counts as present; "/x" needs "/", which
    // dirs_ holds from the start.
    return parent.empty() || dirs_.count(key(parent)) > 0;
}

// CreateNew fails on any existing file or folder of that name; a missing file is notFound for Read
// and is created empty for the other modes when its parent folder exists. Truncate empties the
// shared vector, so every open handle sees the file emptied. Every mode but Read gives a writable
// handle.
Status MemFileSystem::open(const std::filesystem::path& p, OpenMode mode, std::unique_ptr<File>& out) {
    std::string k = key(p);
    auto it = files_.find(k);
    if (mode == OpenMode::CreateNew && (it != files_.end() || dirs_.count(k)))
        return Status::ioError("Cannot create " + p.string() + ": File exists");
    if (it == files_.end()) {
        if (mode == OpenMode::Read)
            return Status::notFound("Cannot open " + p.string() + ": No such file or directory");
        if (!parentExists(k) || dirs_.count(k))
            return Status::ioError("Cannot create " + p.string() + ": No such file or directory");
        // A new file gets no modified_ entry, so status reports its time as 0.
        it = files_.emplace(k, std::make_shared<Content>()).first;
    } else if (mode == OpenMode::Truncate) {
        it->second->clear();
    }
    out = std::make_unique<MemFile>(it->second, mode != OpenMode::Read);
    return Status::success();
}

Status MemFileSystem::fileSize(const std::filesystem::path& p, std::uint64_t& out) {
    auto it = files_.find(key(p));
    if (it == files_.end())
        return Status::notFound("Cannot open " + p.string() + ": No such file or directory");
    out = it->second->size();
    return Status::success();
}

bool MemFileSystem::isFile(const std::filesystem::path& p) {
    return files_.count(key(p)) > 0;
}

bool MemFileSystem::isDirectory(const std::filesystem::path& p) {
    return dirs_.count(key(p)) > 0;
}

Status MemFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::string f = key(from), k = key(to);
    // Equal keys succeed before the source is even checked.
    if (f == k)
        return Status::success();
    auto it = files_.find(f);
    // A name that is a file is treated as a file, never as a folder.
    const bool folder = it == files_.end() && dirs_.count(f) > 0;
    if (it == files_.end() && !folder)
        return Status::notFound("Cannot rename " + from.string() + ": No such file or directory");
    if (!parentExists(k))
        return Status::ioError("Cannot rename " + from.string() + ": No such file or directory");
    if (folder) {
        // A folder cannot replace a file or move into itself: "/a" to "/a/b" is refused.
        if (files_.count(k) || below(k, f))
            return Status::ioError("Cannot rename " + from.string() + ": Invalid argument");
        // An existing target folder must be empty; it is dropped first so that moveFolder's insert
        // takes its place.
        if (dirs_.count(k)) {
            std::vector<std::string> inside;
            if (Status s = children(to, inside); !s || !inside.empty())
                return Status::ioError("Cannot rename " + from.string() + ": Directory not empty");
            dirs_.erase(k);
        }
        moveFolder(f, k);
        return Status::success();
    }
    if (dirs_.count(k))
        return Status::ioError("Cannot rename " + from.string() + ": Is a directory");
    // The pointer is taken before erase invalidates the iterator; a file already at the target is
    // replaced, and its open handles keep the old bytes.
    auto content = it->second;
    files_.erase(it);
    files_[k] = std::move(content);
    // The time follows the file; the target's old time is dropped when the source has none.
    auto m = modified_.find(f);
    if (m != modified_.end()) {
        modified_[k] = m->second;
        modified_.erase(f);
    } else {
        modified_.erase(k);
    }
    return Status::success();
}

bool MemFileSystem::below(const std::string& k, const std::string& dir) {
    // The match must end at a slash, so "/ab" is not below "/a"; "/" already ends in one, so "/x"
    // is below "/".
    return k.size() > dir.size() && k.compare(0, dir.size(), dir) == 0 &&
           (dir == "/" || k[dir.size()] == '/');
}

// Each map is rebuilt rather than edited in place, since keys cannot be changed in a map. With
// from "/a" and to "/b", "/a/c/d" becomes "/b/c/d"; the folder itself moves only in dirs_, as
// files_ cannot hold it.
void MemFileSystem::moveFolder(const std::string& from, const std::string& to) {
    auto moved = [&](const std::string& k) { return k == from ? to : to + k.substr(from.size()); };
    std::map<std::string, std::shared_ptr<Content>> files;
    for (auto& [k, content] : files_)
        files[below(k, from) ? moved(k) : k] = content;
    files_ = std::move(files);
    std::map<std::string, std::int64_t> modified;
    for (auto& [k, t] : modified_)
        modified[below(k, from) ? moved(k) : k] = t;
    modified_ = std::move(modified);
    std::set<std::string> dirs;
    for (const std::string& d : dirs_)
        dirs.insert(d == from || below(d, from) ? moved(d) : d);
    dirs_ = std::move(dirs);
}

// Succeeds whether or not the file exists and never touches folders; open handles keep their
// bytes.
Status MemFileSystem::remove(const std::filesystem::path& p) {
    files_.erase(key(p));
    modified_.erase(key(p));
    return Status::success();
}

Status MemFileSystem::createDirectories(const std::filesystem::path& dir) {
    std::filesystem::path acc;
    // Adds every level of the normalized path: "/a/b" adds "/", "/a" and "/a/b". Stops at the
    // first level that is a file, keeping the levels already added.
    for (const auto& part : std::filesystem::path(key(dir))) {
        acc /= part;
        if (files_.count(key(acc)))
            return Status::ioError("Cannot create " + dir.string() + ": a file is in the way");
        dirs_.insert(key(acc));
    }
    return Status::success();
}

// Scans every file, then every folder, listing the names whose parent key is the folder, so files
// come first and each group is in key order. entry != k leaves out "/" and ".", whose parents
// normalize to themselves.
Status MemFileSystem::children(const std::filesystem::path& dir, std::vector<std::string>& names) {
    names.clear();
    std::string k = key(dir);
    if (!dirs_.count(k))
        return Status::notFound("Cannot read the folder " + dir.string());
    auto collect = [&](const std::string& entry) {
        std::filesystem::path e(entry);
        if (key(e.parent_path()) == k && entry != k)
            names.push_back(e.filename().string());
    };
    for (const auto& [name, content] : files_)
        collect(name);
    for (const auto& d : dirs_)
        collect(d);
    return Status::success();
}

Status MemFileSystem::syncDirectory(const std::filesystem::path&) {
    return Status::success();
}

// Always succeeds; a missing path keeps FileStatus's default kind, and every entry reports volume
// 1.
Status MemFileSystem::status(const std::filesystem::path& p, FileStatus& out) {
    out = FileStatus{};
    const std::string k = key(p);
    out.volume = 1;
    if (auto it = files_.find(k); it != files_.end()) {
        out.kind = FileKind::File;
        out.size = it->second->size();
        auto m = modified_.find(k);
        out.modified = m == modified_.end() ? 0 : m->second;
    } else if (dirs_.count(k)) {
        out.kind = FileKind::Directory;
    }
    return Status::success();
}

Status MemFileSystem::removeTree(const std::filesystem::path& p) {
    const std::string k = key(p);
    if (k == "/" || k == ".")
        return Status::ioError("Cannot delete " + p.string() + ": the root stays");
    // Deletes the entry and everything below it from each map; a missing path is no error, and
    // locks_ is left as it is.
    std::erase_if(files_, [&](const auto& e) { return e.first == k || below(e.first, k); });
    std::erase_if(modified_, [&](const auto& e) { return e.first == k || below(e.first, k); });
    std::erase_if(dirs_, [&](const std::string& d) { return d == k || below(d, k); });
    return Status::success();
}

// Both entries must exist, and neither may be below the other. a is moved aside first so that b
// can take its name, and the entry set aside then takes b's.
Status MemFileSystem::exchange(const std::filesystem::path& a, const std::filesystem::path& b) {
    const std::string ka = key(a), kb = key(b);
    if (!entryExists(*this, a) || !entryExists(*this, b))
        return Status::notFound("Cannot exchange " + b.string() + " with " + a.string() +
                                ": No such file or directory");
    if (ka == kb)
        return Status::success();
    if (below(ka, kb) || below(kb, ka))
        return Status::ioError("Cannot exchange " + b.string() + " with " + a.string() +
                               ": Invalid argument");
    const std::string aside = ka + "~exchange";
    if (Status s = rename(a, aside); !s)
        return s;
    if (Status s = rename(b, a); !s)
        return s;
    return rename(aside, b);
}

Status MemFileSystem::setModified(const std::filesystem::path& p, std::int64_t seconds) {
    const std::string k = key(p);
    // Only files carry a time; folders are refused.
    if (!files_.count(k))
        return Status::notFound("Cannot write " + p.string() + ": No such file or directory");
    modified_[k] = seconds;
    return Status::success();
}

Status MemFileSystem::freeSpace(const std::filesystem::path& dir, std::uint64_t& out) {
    if (!dirs_.count(key(dir)))
        return Status::notFound("Cannot read the free space of " + dir.string() +
                                ": No such file or directory");
    // The same figure for every existing folder, 1 << 40 unless setFreeSpace changed it.
    out = freeSpace_;
    return Status::success();
}

// Holds a reference to the file system and gives back its count when destroyed.
class MemFileSystem::MemFolderLock final : public FolderLock {
  public:
    MemFolderLock(MemFileSystem& fs, std::string k, bool exclusive)
        : fs_(fs), key_(std::move(k)), exclusive_(exclusive) {}
    ~MemFolderLock() override {
        // The locks_ entry stays in the map with zero counts.
        Locks& l = fs_.locks_[key_];
        if (exclusive_)
            l.exclusive = false;
        else
            --l.shared;
    }

  private:
    MemFileSystem& fs_;
    std::string key_;
    bool exclusive_;
};

Status MemFileSystem::lockFolder(const std::filesystem::path& dir, bool exclusive,
                                 std::unique_ptr<FolderLock>& out) {
    out.reset();
    const std::string k = key(dir);
    if (!dirs_.count(k))
        return Status::notFound("Cannot open the folder " + dir.string() + ": No such file or directory");
    Locks& l = locks_[k];
    // An exclusive lock is refused while any lock is held; a shared one only while an exclusive
    // one is: after two shared locks, an exclusive request fails until both are destroyed.
    if (l.exclusive || (exclusive && l.shared > 0))
        return Status::invalidArgument("The folder " + dir.string() + " is locked");
    if (exclusive)
        l.exclusive = true;
    else
        ++l.shared;
    out = std::make_unique<MemFolderLock>(*this, k, exclusive);
    return Status::success();
}

// Points into the shared vector, so it follows writes made through open handles.
const MemFileSystem::Content* MemFileSystem::content(const std::filesystem::path& p) const {
    auto it = files_.find(key(p));
    return it == files_.end() ? nullptr : it->second.get();
}

// Creates the missing parent folders, ignoring their status, and installs a fresh vector: handles
// opened before keep the old bytes, and modified_ is unchanged.
void MemFileSystem::put(const std::filesystem::path& p, Content bytes) {
    std::string k = key(p);
    createDirectories(std::filesystem::path(k).parent_path());
    files_[k] = std::make_shared<Content>(std::move(bytes));
}

std::vector<std::string> MemFileSystem::folders() const {
    // Sorted by key, as dirs_ is a set.
    return std::vector<std::string>(dirs_.begin(), dirs_.end());
}

std::vector<std::string> MemFileSystem::files() const {
    std::vector<std::string> out;
    for (const auto& [name, content] : files_)
        out.push_back(name);
    return out;
}

} // namespace zel
