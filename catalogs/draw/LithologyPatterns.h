// Screen pictures of the lithology codes: a 75 x 10 pattern that tiles both ways (the log stacks
// three 15-pixel-wide slices of it per step and repeats it every five steps), followed by 40
// pixels of hint text for the menus.
#pragma once

#include "catalogs/Bitmap.h"

namespace zel {

inline constexpr int kLithologyPatternWidth = 75;
inline constexpr int kLithologyPictureWidth = 115;
inline constexpr int kLithologyPictureHeight = 10;

// The 75 x 10 pattern of a lithology code; white for codes without one (34, unknown codes).
Bitmap drawLithologyPattern(int code);
// The whole picture file: pattern plus hint.
Bitmap drawLithologyPicture(int code);

} // namespace zel
