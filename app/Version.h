/*
 * The program's version as major, minor and revision numbers: 1.0.0.
 */
#pragma once

namespace zel {
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;
} // namespace zel
