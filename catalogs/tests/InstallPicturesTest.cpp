#include "catalogs/draw/InstallPictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogs/SymbolCatalog.h"
#include "catalogs/draw/LithologyPatterns.h"
#include "catalogs/draw/SymbolDrawings.h"

namespace zel {
namespace {

using F = CatalogFamily;
constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255};

int countPixels(const Bitmap& b, int x0, int x1, Rgb c) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = x0; x < x1; ++x)
            n += b.at(x, y) == c;
    return n;
}

bool samePixels(const Bitmap& a, const Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.at(x, y) == b.at(x, y)))
                return false;
    return true;
}

const Bitmap* pictureOf(const std::vector<InstallPicture>& all, const std::string& file) {
    for (const InstallPicture& p : all)
        if (p.file == file)
            return &p.picture;
    return nullptr;
}

TEST(InstallPictures, OneFileForEveryCatalogFileAtItsFullSize) {
    const std::vector<InstallPicture> all = installPictures();
    std::set<std::string> files;
    for (const InstallPicture& p : all)
        EXPECT_TRUE(files.insert(p.file).second) << "written twice: " << p.file;
    EXPECT_TRUE(files.count("horzgrid.bmp"));
    for (F family : kCatalogFamilies)
        for (const CatalogEntry& e : catalogEntries(family)) {
            const Bitmap* p = pictureOf(all, e.file);
            ASSERT_NE(p, nullptr) << e.file;
            const BitmapSize size = bitmapSize(family, e.code, true);
            EXPECT_EQ(p->width(), size.width) << e.file;
            EXPECT_EQ(p->height(), size.height) << e.file;
        }
    // The two spellings of the coloured claystone are separate files on a case-sensitive system.
    EXPECT_TRUE(files.count("claystone_clrd.bmp"));
    EXPECT_TRUE(files.count("Claystone_clrd.bmp"));
}

TEST(InstallPictures, TheBuildWroteTheCurrentDrawings) {
    for (const InstallPicture& p : installPictures()) {
        Bitmap onDisk(1, 1);
        ASSERT_TRUE(readBmp(std::filesystem::path(ZEL_PROGRAM_DIR) / p.file, onDisk)) << p.file;
        EXPECT_TRUE(samePixels(onDisk, p.picture)) << p.file << " is stale";
    }
}

TEST(LithologyPictures, PixelFactsThatMatter) {
    // Coal is solid black; the erased step ("Delete") is empty in the log but names itself in
    // the menu; sandstone is yellow with black grains; salt is green.
    const Bitmap coal = drawLithologyPicture(26);
    EXPECT_EQ(countPixels(coal, 0, 75, kBlack), 750);

    const Bitmap erased = drawLithologyPicture(34);
    EXPECT_EQ(countPixels(erased, 0, 75, kWhite), 750);
    EXPECT_GT(countPixels(erased, 75, 115, kBlack), 10);

    const Bitmap sand = drawLithologyPicture(3);
    const int yellow = countPixels(sand, 0, 75, Rgb{255, 255, 0});
    const int grains = countPixels(sand, 0, 75, kBlack);
    EXPECT_GT(yellow, 600);
    EXPECT_GT(grains, 10);
    EXPECT_EQ(yellow + grains, 750);

    EXPECT_GT(countPixels(drawLithologyPicture(25), 0, 75, Rgb{0, 128, 0}), 300);
    // Chert dark fills the triangles that chert light only outlines.
    EXPECT_GT(countPixels(drawLithologyPattern(14), 0, 75, kBlack),
              countPixels(drawLithologyPattern(13), 0, 75, kBlack));
}

TEST(LithologyPictures, EveryCodeHasItsOwnPatternExceptTheExtraColoredCodes) {
    for (int a = 1; a <= 38; ++a) {
        const Bitmap pa = drawLithologyPattern(a);
        if (a != 34) {
            EXPECT_LT(countPixels(pa, 0, 75, kWhite), 750) << a << " draws nothing";
        }
        for (int b = a + 1; b <= 38; ++b) {
            const bool alike = (a == 9 && b == 37) || (a == 11 && b == 38);
            EXPECT_EQ(samePixels(pa, drawLithologyPattern(b)), alike) << a << " and " << b;
        }
    }
}

TEST(LithologyPictures, PatternsRepeatSeamlesslyEveryFiveSteps) {
    // The log takes 15-pixel slices at x = 15 * (position mod 5), so after x = 74 the pattern
    // starts again at x = 0. The shapes of a pattern (ink against background, whatever its
    // colour) must repeat with a period that divides 75 for that seam not to show. Coal
    // interbedded is the one pattern drawn across the whole 75 pixels, its bands kept clear of
    // the edges.
    auto repeats = [](const Bitmap& p, int period) {
        const Rgb ground = p.at(0, 0);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x + period < 75; ++x)
                if ((p.at(x, y) == ground) != (p.at(x + period, y) == ground))
                    return false;
        return true;
    };
    for (int code = 1; code <= 38; ++code) {
        const Bitmap p = drawLithologyPattern(code);
        if (code == 27) {
            EXPECT_EQ(countPixels(p, 0, 1, kWhite), 10);
            EXPECT_EQ(countPixels(p, 74, 75, kWhite), 10);
            continue;
        }
        EXPECT_TRUE(repeats(p, 5) || repeats(p, 15) || repeats(p, 25)) << "lithology " << code;
    }
}

TEST(SymbolPictures, EverySymbolIsDrawnAndDistinctWithinItsFamily) {
    for (F family : kCatalogFamilies) {
        if (family == F::Lithology)
            continue;
        const auto entries = catalogEntries(family);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Bitmap a = drawSymbol(family, entries[i].code);
            EXPECT_LT(countPixels(a, 0, a.width(), kWhite), a.width() * a.height())
                << familyTitle(family) << " " << entries[i].code << " draws nothing";
            for (std::size_t j = i + 1; j < entries.size(); ++j)
                EXPECT_FALSE(samePixels(a, drawSymbol(family, entries[j].code)))
                    << familyTitle(family) << " " << entries[i].code << " and " << entries[j].code;
        }
    }
}

TEST(SymbolPictures, HintPartShowsTextAndTheSymbolPartStaysInItsBox) {
    for (F family : kCatalogFamilies) {
        if (family == F::Lithology)
            continue;
        for (const CatalogEntry& e : catalogEntries(family)) {
            const BitmapSize narrow = bitmapSize(family, e.code, false),
                             wide = bitmapSize(family, e.code, true);
            if (narrow == wide)
                continue; // stringers: one size only
            const Bitmap p = drawCatalogPicture(family, e.code);
            EXPECT_GT(countPixels(p, narrow.width, wide.width, kBlack), 5)
                << familyTitle(family) << " " << e.code << " has no hint";
            // A gap of at least one white column between the symbol and its hint.
            EXPECT_EQ(countPixels(p, narrow.width, narrow.width + 1, kWhite), p.height());
        }
    }
}

TEST(SymbolPictures, SideriteStringerTicksLeanTheOtherWay) {
    // Ticks of kind 1 (anhydritic) fall to the left going down; siderite's fall to the right.
    auto lean = [](const Bitmap& b) {
        // First black pixel of the first tick in the top and bottom inner rows.
        int top = -1, bottom = -1;
        for (int x = 2; x < 23 && top < 0; ++x)
            if (b.at(x, 1) == kBlack)
                top = x;
        for (int x = 2; x < 23 && bottom < 0; ++x)
            if (b.at(x, 3) == kBlack)
                bottom = x;
        return bottom - top;
    };
    EXPECT_LT(lean(drawSymbol(F::StringerTexture, 1)), 0);
    EXPECT_GT(lean(drawSymbol(F::StringerTexture, 9)), 0);
}

} // namespace
} // namespace zel
