#include "catalogs/Bitmap.h"

#include "wellstore/Coding.h"
#include "wellstore/FileIO.h"

namespace zel {

Status writeBmp(const std::filesystem::path& file, const Bitmap& bmp) {
    const int rowBytes = (bmp.width() * 3 + 3) & ~3;
    const std::size_t dataSize = static_cast<std::size_t>(rowBytes) * bmp.height();
    Bytes b(54 + dataSize, 0);
    b[0] = 'B';
    b[1] = 'M';
    putI32(&b[2], static_cast<std::int32_t>(b.size()));
    putI32(&b[10], 54);
    putI32(&b[14], 40);
    putI32(&b[18], bmp.width());
    putI32(&b[22], bmp.height());
    putI16(&b[26], 1);
    putI16(&b[28], 24);
    putI32(&b[34], static_cast<std::int32_t>(dataSize));
    putI32(&b[38], 3780); // 96 dpi
    putI32(&b[42], 3780);
    for (int y = 0; y < bmp.height(); ++y) {
        std::uint8_t* row = &b[54 + static_cast<std::size_t>(bmp.height() - 1 - y) * rowBytes];
        for (int x = 0; x < bmp.width(); ++x) {
            Rgb c = bmp.at(x, y);
            row[3 * x] = c.b;
            row[3 * x + 1] = c.g;
            row[3 * x + 2] = c.r;
        }
    }
    return fileio::writeWhole(file, b);
}

Status readBmp(const std::filesystem::path& file, Bitmap& out) {
    Bytes b;
    if (Status s = fileio::readWhole(file, b); !s)
        return s;
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        return Status::corruption("Not a BMP picture: " + file.string());
    std::int32_t offset = getI32(&b[10]), w = getI32(&b[18]), h = getI32(&b[22]);
    int bpp = getI16(&b[28]);
    std::int32_t compression = getI32(&b[30]);
    bool topDown = h < 0;
    if (topDown)
        h = -h;
    if ((bpp != 24 && bpp != 32) || compression != 0 || w <= 0 || h <= 0 || w > 20000 || h > 20000)
        return Status::corruption("Unsupported BMP picture: " + file.string());
    const std::size_t bytesPer = static_cast<std::size_t>(bpp / 8);
    const std::size_t rowBytes = (static_cast<std::size_t>(w) * bytesPer + 3) & ~std::size_t{3};
    if (offset < 0 || static_cast<std::size_t>(offset) + rowBytes * h > b.size())
        return Status::corruption("Truncated BMP picture: " + file.string());
    out = Bitmap(w, h);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = &b[static_cast<std::size_t>(offset) + rowBytes * (topDown ? y : h - 1 - y)];
        for (int x = 0; x < w; ++x)
            out.set(x, y, {row[bytesPer * x + 2], row[bytesPer * x + 1], row[bytesPer * x]});
    }
    return Status::success();
}

} // namespace zel
