// Draws contact sheets of the installation pictures, enlarged, for a person to look at:
// lithology.bmp (each pattern, its picture and a stack of tiles as the log shows it) and
// symbols.bmp (every other picture). Usage: zel-picture-sheet OUTPUT_DIR
#include <cstdio>
#include <filesystem>
#include <string>

#include "catalogs/SymbolCatalog.h"
#include "catalogs/draw/LithologyPatterns.h"
#include "catalogs/draw/Raster.h"
#include "catalogs/draw/SymbolDrawings.h"

namespace {

// Each source pixel becomes a scale × scale square: with scale 4, pixel (2, 1) fills the square at
// (x0 + 8, y0 + 4).
void blit(zel::Bitmap& dst, const zel::Bitmap& src, int x0, int y0, int scale) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            dst.fillRect(x0 + x * scale, y0 + y * scale, scale, scale, src.at(x, y));
}

// Draws a one-pixel grey border just outside the w × h area, on columns x - 1 and x + w and rows y
// - 1 and y + h.
void frame(zel::Bitmap& dst, int x, int y, int w, int h) {
    const zel::Rgb grey{170, 170, 170};
    dst.hline(x - 1, x + w, y - 1, grey);
    dst.hline(x - 1, x + w, y + h, grey);
    dst.vline(x - 1, y - 1, y + h, grey);
    dst.vline(x + w, y - 1, y + h, grey);
}

} // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong arguments; exit code 1 below means a failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: zel-picture-sheet OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    using zel::CatalogFamily;

    // Lithology: picture x4, then the log's view: 10 steps of three stacked 15 x 10 tiles, x2.
    const auto lith = zel::catalogEntries(CatalogFamily::Lithology);
    // The width is a 40-pixel code column, 460 for the enlarged picture, a 20-pixel gap, 300 for
    // the log view and a 20-pixel margin. Each pattern takes a 66-pixel row.
    zel::Bitmap sheet(40 + 460 + 20 + 300 + 20, 10 + static_cast<int>(lith.size()) * 66);
    int y = 10;
    for (const zel::CatalogEntry& e : lith) {
        zel::draw::text(sheet, 5, y + 10, std::to_string(e.code), zel::draw::kBlack);
        zel::Bitmap pic = zel::drawCatalogPicture(CatalogFamily::Lithology, e.code);
        blit(sheet, pic, 40, y, 4);
        frame(sheet, 40, y, 460, 40);
        zel::Bitmap pattern = zel::drawLithologyPattern(e.code);
        // 150 × 30 holds 10 steps of 15 pixels by three tiles of 10 pixels.
        zel::Bitmap log(150, 30);
        // Pixels are read from pattern column 15 * (step % 5), so the log repeats every five
        // steps: step 7 takes columns 30 to 44. All three tiles use rows 0 to 9.
        for (int step = 0; step < 10; ++step)
            for (int tile = 0; tile < 3; ++tile)
                for (int ty = 0; ty < 10; ++ty)
                    for (int tx = 0; tx < 15; ++tx)
                        log.set(15 * step + tx, 10 * tile + ty, pattern.at(15 * (step % 5) + tx, ty));
        blit(sheet, log, 520, y, 2);
        frame(sheet, 520, y, 300, 60);
        // 66 is the 60-pixel doubled log plus a 6-pixel gap.
        y += 66;
    }
    zel::Status s = zel::writeBmp(dir / "lithology.bmp", sheet);

    // Symbols: four columns of pictures x5 with their codes.
    int cells = 0;
    // Each family adds 4 cells to cover the at most 3 that are skipped when it moves to the start
    // of a row.
    for (CatalogFamily f : zel::kCatalogFamilies)
        if (f != CatalogFamily::Lithology)
            cells += static_cast<int>(zel::catalogEntries(f).size()) + 4;
    const int columns = 4, cellW = 300, cellH = 60;
    zel::Bitmap sym(columns * cellW, (cells / columns + 2) * cellH);
    int index = 0;
    for (CatalogFamily f : zel::kCatalogFamilies) {
        if (f == CatalogFamily::Lithology)
            continue;
        while (index % columns != 0)
            ++index;
        for (const zel::CatalogEntry& e : zel::catalogEntries(f)) {
            // Each cell has a 5-pixel margin, with the code text at its left and the picture 20
            // pixels to the right, enlarged 5 times.
            const int cx = (index % columns) * cellW + 5, cy = (index / columns) * cellH + 5;
            zel::draw::text(sym, cx, cy + 18, std::to_string(e.code), zel::draw::kBlack);
            zel::Bitmap pic = zel::drawCatalogPicture(f, e.code);
            blit(sym, pic, cx + 20, cy, 5);
            frame(sym, cx + 20, cy, pic.width() * 5, pic.height() * 5);
            ++index;
        }
    }
    // symbols.bmp is written only if lithology.bmp was, and the first failure's message is the one
    // printed.
    if (s)
        s = zel::writeBmp(dir / "symbols.bmp", sym);
    if (!s) {
        std::fprintf(stderr, "%s\n", s.message().c_str());
        return 1;
    }
    return 0;
}
