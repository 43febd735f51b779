// Whole-record file access over the current file layer: every call opens the file, reads or
// writes, and closes it again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/FileSystem.h"
#include "platform/Status.h"
#include "wellstore/Coding.h"

namespace zel::fileio {

bool exists(const std::filesystem::path& p);

// Length in bytes, or nothing when the file is missing or is not a regular file.
std::optional<std::uint64_t> size(const std::filesystem::path& p);

// Reads n bytes at offset. The part of the range past the end of the file reads as zero bytes,
// as older installations wrote short files. NotFound when the file is missing.
Status readAt(const std::filesystem::path& p, std::uint64_t offset, std::size_t n, Bytes& out);

// Writes the bytes at offset, creating the file when it is missing; writing past the end extends it.
Status writeAt(const std::filesystem::path& p, std::uint64_t offset, const std::uint8_t* data, std::size_t n);
inline Status writeAt(const std::filesystem::path& p, std::uint64_t offset, const Bytes& b) {
    return writeAt(p, offset, b.data(), b.size());
}

// Replaces the whole file atomically: a failure at any point leaves the old file whole.
Status writeWhole(const std::filesystem::path& p, const std::uint8_t* data, std::size_t n);
inline Status writeWhole(const std::filesystem::path& p, const Bytes& b) {
    return writeWhole(p, b.data(), b.size());
}

// Reads the whole file.
Status readWhole(const std::filesystem::path& p, Bytes& out);

// Opens a file of the current file layer.
Status open(const std::filesystem::path& p, OpenMode mode, std::unique_ptr<File>& out);

} // namespace zel::fileio
