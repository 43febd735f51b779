// The drive a folder lives on (its mount point) and the room left there, by the file layer.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/FileSystem.h"

namespace zel {

// The mount point that holds `folder`: the highest folder above it on the same drive.
std::filesystem::path driveOfFolder(FileSystem& fs, const std::filesystem::path& folder);

// Bytes an unprivileged user may still write on the drive of `folder`; 0 when unknown.
std::uint64_t freeBytes(FileSystem& fs, const std::filesystem::path& folder);

} // namespace zel
