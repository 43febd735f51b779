// The drive a folder lives on (its mount point) and the room left there.
#pragma once

#include <cstdint>
#include <filesystem>

namespace zel {

// The mount point that holds `folder`: the highest folder above it on the same device.
std::filesystem::path driveOfFolder(const std::filesystem::path& folder);

// Bytes an unprivileged user may still write on the drive of `folder`; 0 when unknown.
std::uint64_t freeBytes(const std::filesystem::path& folder);

} // namespace zel
