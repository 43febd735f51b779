#include "platform/MemFileSystem.h"

#include <algorithm>
#include <cstring>

namespace zel {
namespace {

class MemFile final : public File {
  public:
    MemFile(std::shared_ptr<MemFileSystem::Content> data, bool writable)
        : data_(std::move(data)), writable_(writable) {}

    Status readAt(std::uint64_t offset, std::size_t n, std::uint8_t* dst, std::size_t& got) override {
        got = 0;
        if (offset < data_->size()) {
            got = static_cast<std::size_t>(std::min<std::uint64_t>(n, data_->size() - offset));
            std::memcpy(dst, data_->data() + offset, got);
        }
        return Status::success();
    }
    Status writeAt(std::uint64_t offset, const std::uint8_t* data, std::size_t n) override {
        if (!writable_)
            return Status::ioError("Cannot write: the file is open for reading");
        if (data_->size() < offset + n)
            data_->resize(offset + n, 0);
        if (n)
            std::memcpy(data_->data() + offset, data, n);
        return Status::success();
    }
    Status append(const std::uint8_t* data, std::size_t n) override {
        return writeAt(data_->size(), data, n);
    }
    Status size(std::uint64_t& out) override {
        out = data_->size();
        return Status::success();
    }
    Status sync() override { return Status::success(); }
    Status close() override { return Status::success(); }

  private:
    std::shared_ptr<MemFileSystem::Content> data_;
    bool writable_;
};

} // namespace

std::string MemFileSystem::key(const std::filesystem::path& p) {
    std::string k = p.lexically_normal().string();
    while (k.size() > 1 && k.back() == '/')
        k.pop_back();
    return k.empty() ? "." : k;
}

bool MemFileSystem::parentExists(const std::string& k) const {
    std::filesystem::path parent = std::filesystem::path(k).parent_path();
    return parent.empty() || dirs_.count(key(parent)) > 0;
}

Status MemFileSystem::open(const std::filesystem::path& p, OpenMode mode, std::unique_ptr<File>& out) {
    std::string k = key(p);
    auto it = files_.find(k);
    if (it == files_.end()) {
        if (mode == OpenMode::Read)
            return Status::notFound("Cannot open " + p.string() + ": No such file or directory");
        if (!parentExists(k) || dirs_.count(k))
            return Status::ioError("Cannot create " + p.string() + ": No such file or directory");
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
    auto it = files_.find(key(from));
    if (it == files_.end())
        return Status::notFound("Cannot rename " + from.string() + ": No such file or directory");
    std::string k = key(to);
    if (!parentExists(k))
        return Status::ioError("Cannot rename " + from.string() + ": No such file or directory");
    auto content = it->second;
    files_.erase(it);
    files_[k] = std::move(content);
    return Status::success();
}

Status MemFileSystem::remove(const std::filesystem::path& p) {
    files_.erase(key(p));
    return Status::success();
}

Status MemFileSystem::createDirectories(const std::filesystem::path& dir) {
    std::filesystem::path acc;
    for (const auto& part : std::filesystem::path(key(dir))) {
        acc /= part;
        if (files_.count(key(acc)))
            return Status::ioError("Cannot create " + dir.string() + ": a file is in the way");
        dirs_.insert(key(acc));
    }
    return Status::success();
}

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

const MemFileSystem::Content* MemFileSystem::content(const std::filesystem::path& p) const {
    auto it = files_.find(key(p));
    return it == files_.end() ? nullptr : it->second.get();
}

void MemFileSystem::put(const std::filesystem::path& p, Content bytes) {
    std::string k = key(p);
    createDirectories(std::filesystem::path(k).parent_path());
    files_[k] = std::make_shared<Content>(std::move(bytes));
}

std::vector<std::string> MemFileSystem::files() const {
    std::vector<std::string> out;
    for (const auto& [name, content] : files_)
        out.push_back(name);
    return out;
}

} // namespace zel
