#include "catalogs/GridPicture.h"

namespace zel {

Bitmap makeGridPicture() {
    const Rgb line{0, 0, 0}, faint{200, 200, 200}, mid{150, 150, 150};
    Bitmap b(kGridTileWidth, kGridHeight);
    // Band boundaries of the log.
    for (int y : {0, 150, 180, 480, 530, 540, 600, 620, 640, 660})
        b.hline(0, kGridTileWidth - 1, y, line);
    // Percent porosity rows and grain size rows.
    for (int y = 490; y < 530; y += 10)
        b.hline(0, kGridTileWidth - 1, y, faint);
    for (int y = 550; y < 600; y += 10)
        b.hline(0, kGridTileWidth - 1, y, faint);
    // Curve band and lithology track: ten divisions across, a line every step along depth
    // with every fifth step darker.
    for (int y = 15; y < 150; y += 15)
        b.hline(0, kGridTileWidth - 1, y, faint);
    for (int y = 210; y < 480; y += 30)
        b.hline(0, kGridTileWidth - 1, y, faint);
    for (int x = 0; x < kGridTileWidth; x += 15) {
        Rgb c = x % 75 == 0 ? mid : faint;
        b.vline(x, 0, 149, c);
        b.vline(x, 190, 479, c);
        b.vline(x, 480, 660, faint);
    }
    return b;
}

} // namespace zel
