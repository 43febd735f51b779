// The program's version, from the one number the build declares (the project version).
#pragma once

namespace zel {
inline constexpr int kVersionMajor = ZEL_VERSION_MAJOR;
inline constexpr int kVersionMinor = ZEL_VERSION_MINOR;
inline constexpr int kVersionRevision = ZEL_VERSION_PATCH;
} // namespace zel
