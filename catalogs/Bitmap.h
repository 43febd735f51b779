// A small 24-bit RGB image and its Windows BMP file form, for the installation pictures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/Status.h"

namespace zel {

struct Rgb {
    std::uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Rgb&) const = default;
};

class Bitmap {
  public:
    Bitmap(int width, int height, Rgb fill = {})
        : w_(width), h_(height), px_(static_cast<std::size_t>(width * height), fill) {}
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb at(int x, int y) const { return px_[static_cast<std::size_t>(y * w_ + x)]; }
    void set(int x, int y, Rgb c) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_)
            px_[static_cast<std::size_t>(y * w_ + x)] = c;
    }
    void fillRect(int x, int y, int w, int h, Rgb c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                set(i, j, c);
    }
    void hline(int x0, int x1, int y, Rgb c) {
        for (int x = x0; x <= x1; ++x)
            set(x, y, c);
    }
    void vline(int x, int y0, int y1, Rgb c) {
        for (int y = y0; y <= y1; ++y)
            set(x, y, c);
    }

  private:
    int w_, h_;
    std::vector<Rgb> px_;
};

// Writes a bottom-up 24-bit BMP with rows padded to four bytes.
Status writeBmp(const std::filesystem::path& file, const Bitmap& bmp);
// Reads an uncompressed 24- or 32-bit BMP.
Status readBmp(const std::filesystem::path& file, Bitmap& out);

} // namespace zel
