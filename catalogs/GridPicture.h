// The grid picture "horzgrid.bmp": one 375-pixel tile (25 depth steps) of the log's band lines.
#pragma once

#include "catalogs/Bitmap.h"

namespace zel {

inline constexpr int kGridTileWidth = 375;
inline constexpr int kGridHeight = 661;

Bitmap makeGridPicture();

} // namespace zel
