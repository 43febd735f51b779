/*
 * Thin wrappers over currentFileSystem(): each call opens its own File, does one read or write,
 * and lets the unique_ptr release it, so no handle outlives a call.
 */
#include "wellstore/FileIO.h"

namespace zel::fileio {

bool exists(const std::filesystem::path& p) {
    // Uses isFile, so a folder of that name counts as missing.
    return currentFileSystem().isFile(p);
}

std::optional<std::uint64_t> size(const std::filesystem::path& p) {
    std::uint64_t n = 0;
    if (!currentFileSystem().fileSize(p, n))
        return std::nullopt;
    return n;
}

Status open(const std::filesystem::path& p, OpenMode mode, std::unique_ptr<File>& out) {
    return currentFileSystem().open(p, mode, out);
}

Status readAt(const std::filesystem::path& p, std::uint64_t offset, std::size_t n, Bytes& out) {
    // Zero-filled before opening and the count read is ignored, so bytes past the end stay zero
    // and a failed open leaves n zeros.
    out.assign(n, 0);
    std::unique_ptr<File> f;
    if (Status s = open(p, OpenMode::Read, f); !s)
        return s;
    std::size_t got = 0;
    return f->readAt(offset, n, out.data(), got);
}

Status writeAt(const std::filesystem::path& p, std::uint64_t offset, const std::uint8_t* data,
               std::size_t n) {
    std::unique_ptr<File> f;
    if (Status s = open(p, OpenMode::Update, f); !s)
        return s;
    if (Status s = f->writeAt(offset, data, n); !s)
        return s;
    // The close status is returned so that a failure on close still reaches the caller.
    return f->close();
}

Status writeWhole(const std::filesystem::path& p, const std::uint8_t* data, std::size_t n) {
    return rewriteFileAtomically(currentFileSystem(), p, data, n);
}

Status readWhole(const std::filesystem::path& p, Bytes& out) {
    out.clear();
    std::unique_ptr<File> f;
    if (Status s = open(p, OpenMode::Read, f); !s)
        return s;
    std::uint64_t n = 0;
    if (Status s = f->size(n); !s)
        return s;
    out.assign(static_cast<std::size_t>(n), 0);
    std::size_t got = 0;
    Status s = f->readAt(0, out.size(), out.data(), got);
    // Cut to what was actually read, in case the file shrank after its size was taken.
    out.resize(got);
    return s;
}

} // namespace zel::fileio
