#include "wellstore/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace zel::fileio {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

Status ioError(const char* what, const std::filesystem::path& p) {
    return Status::failure(std::string(what) + " " + p.string() + ": " + std::strerror(errno));
}

} // namespace

bool exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

std::optional<std::uint64_t> size(const std::filesystem::path& p) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec))
        return std::nullopt;
    auto n = std::filesystem::file_size(p, ec);
    if (ec)
        return std::nullopt;
    return n;
}

Status readAt(const std::filesystem::path& p, std::uint64_t offset, std::size_t n, Bytes& out) {
    out.assign(n, 0);
    File f(std::fopen(p.c_str(), "rb"));
    if (!f)
        return ioError("Cannot open", p);
    if (fseeko(f.get(), static_cast<off_t>(offset), SEEK_SET) != 0)
        return ioError("Cannot seek in", p);
    std::size_t got = n ? std::fread(out.data(), 1, n, f.get()) : 0;
    if (got < n && std::ferror(f.get()))
        return ioError("Cannot read", p);
    return Status::success();
}

Status writeAt(const std::filesystem::path& p, std::uint64_t offset, const std::uint8_t* data,
               std::size_t n) {
    File f(std::fopen(p.c_str(), "r+b"));
    if (!f)
        f.reset(std::fopen(p.c_str(), "w+b"));
    if (!f)
        return ioError("Cannot open", p);
    if (fseeko(f.get(), static_cast<off_t>(offset), SEEK_SET) != 0)
        return ioError("Cannot seek in", p);
    if (n && std::fwrite(data, 1, n, f.get()) != n)
        return ioError("Cannot write", p);
    if (std::fflush(f.get()) != 0)
        return ioError("Cannot write", p);
    return Status::success();
}

Status writeWhole(const std::filesystem::path& p, const std::uint8_t* data, std::size_t n) {
    File f(std::fopen(p.c_str(), "wb"));
    if (!f)
        return ioError("Cannot create", p);
    if (n && std::fwrite(data, 1, n, f.get()) != n)
        return ioError("Cannot write", p);
    if (std::fflush(f.get()) != 0)
        return ioError("Cannot write", p);
    return Status::success();
}

Status readWhole(const std::filesystem::path& p, Bytes& out) {
    auto n = size(p);
    if (!n) {
        errno = ENOENT;
        return ioError("Cannot open", p);
    }
    return readAt(p, 0, static_cast<std::size_t>(*n), out);
}

} // namespace zel::fileio
