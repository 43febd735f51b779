/*
 * Tests the symbol catalog: the static tables of codes, names, bitmap files and sizes for each
 * family, the mapping between single symbol bytes and (family, code) pairs, and the SymbolCatalog
 * object that loads the pictures. The table and byte tests need no files. The load tests read the
 * .bmp pictures from ZEL_PROGRAM_DIR, or from a temporary copy that is altered before loading. The
 * hints flag passed to load picks the wide or narrow size for each code, so several load tests run
 * both settings or compare two catalogs.
 */
#include "catalogs/SymbolCatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using F = CatalogFamily;

// Each case gives a family's entry count and its last code. The count falls below the last code
// only where a code is skipped, as with the 13 stringer texture entries ending at 14, whose code
// 10 is absent.
TEST(SymbolCatalogTables, EveryFamilyListsItsCodesWithNamesAndFiles) {
    struct Case {
        F family;
        std::size_t count;
        int lastCode;
    };
    const Case cases[] = {{F::Lithology, 38, 38}, {F::Accessory, 34, 34},  {F::StringerTexture, 13, 14},
                          {F::Fossil, 27, 27},    {F::OilStain, 4, 4},     {F::Roundness, 4, 4},
                          {F::Sorting, 3, 3},     {F::PorosityType, 9, 9}, {F::TopMark, 2, 2},
                          {F::BottomMark, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(familyTitle(c.family));
        const auto entries = catalogEntries(c.family);
        ASSERT_EQ(entries.size(), c.count);
        EXPECT_EQ(entries.back().code, c.lastCode);
        // Starting from 0 forces the first code to be at least 1. Checking that each code is
        // strictly greater than the one before also rules out duplicates and requires the table to
        // be sorted.
        int previous = 0;
        for (const CatalogEntry& e : entries) {
            EXPECT_GT(e.code, previous);
            previous = e.code;
            // Every code must fit within its family's bitmap slots; the slot counts themselves are
            // checked in the size test, for example 41 for lithology.
            EXPECT_LE(e.code, bitmapSlotCount(c.family));
            const std::string file = e.file;
            // The length test comes first so that substr is never called on a name shorter than
            // four characters.
            EXPECT_TRUE(file.size() > 4 && file.substr(file.size() - 4) == ".bmp") << file;
            // Only lithology codes 34, 37 and 38 may have an empty name; every other entry in
            // every family must have one.
            const bool nameless = c.family == F::Lithology && (e.code == 34 || e.code == 37 || e.code == 38);
            EXPECT_EQ(std::string(e.name).empty(), nameless) << e.code;
        }
    }
}

// Spot-checks exact names and picture file names, with the spellings the tables hold, through
// fullName and bitmapFileName.
TEST(SymbolCatalogTables, NamesFilesAndMarksAsTheProgramKnowsThem) {
    struct Case {
        F family;
        int code;
        const char* name;
        const char* file;
    };
    const Case cases[] = {
        {F::Lithology, 1, "Breccia", "brec_litho.bmp"},
        {F::Lithology, 17, "Limestone mud supported", "LimeStone.bmp"},
        {F::Lithology, 22, "Anydrite Primary", "anhydrite.bmp"},
        {F::Lithology, 34, "", "DeleteLitho.bmp"},
        {F::Lithology, 37, "", "shale_clrd.bmp"},
        {F::Lithology, 38, "", "Claystone_clrd.bmp"},
        {F::Accessory, 5, "Cemented Bituminous Subst.", "acccembitsub.bmp"},
        {F::Accessory, 28, "Siltstone", "siliceous.bmp"},
        {F::Accessory, 34, "Micaceous", "Micaceous.bmp"},
        {F::StringerTexture, 9, "Siderite stringers", "sid_string.bmp"},
        {F::StringerTexture, 14, "Cryptocrystalline", "crypto.bmp"},
        {F::Fossil, 25, "Non Descript", "n.desc.bmp"},
        {F::Fossil, 27, "Plant Spores", "plant_spores.bmp"},
        {F::OilStain, 2, "Questionable", "questionable.bmp"},
        {F::Sorting, 2, "Moderate", "medium.bmp"},
        {F::PorosityType, 8, "Earthy", "earthy.bmp"},
        {F::Roundness, 4, "Sub Rounded", "subrounded.bmp"},
        {F::TopMark, 2, "reverse fault", "rfault.bmp"},
        {F::BottomMark, 1, "prifted interval", "prifinterval.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(familyTitle(c.family)) + " " + std::to_string(c.code));
        EXPECT_EQ(fullName(c.family, c.code), c.name);
        EXPECT_EQ(bitmapFileName(c.family, c.code), c.file);
    }
    // The mark text is checked only for top and bottom marks.
    EXPECT_STREQ(findEntry(F::TopMark, 1)->mark, "NF");
    EXPECT_STREQ(findEntry(F::TopMark, 2)->mark, "RF");
    EXPECT_STREQ(findEntry(F::BottomMark, 1)->mark, "P");
    EXPECT_STREQ(findEntry(F::BottomMark, 2)->mark, "M");
    // Codes that do not exist.
    EXPECT_EQ(findEntry(F::StringerTexture, 10), nullptr);
    EXPECT_EQ(findEntry(F::Lithology, 39), nullptr);
    EXPECT_EQ(findEntry(F::Fossil, 0), nullptr);
    EXPECT_EQ(fullName(F::Accessory, 35), "");
    EXPECT_EQ(bitmapFileName(F::Sorting, 4), "");
}

// "off" is the size without hints and "on" the size with hints, and symbolSize must equal the size
// without hints. Lithology 3 and 34 widen from 75 to 115 pixels, while 35 and 38 are 115 either
// way. Stringer codes 1 and 9 stay 25 by 5, but code 11 widens from 10 to 50 like the accessories.
TEST(SymbolCatalogTables, BitmapSizesWithAndWithoutHints) {
    struct Case {
        F family;
        int code;
        BitmapSize off, on;
    };
    const Case cases[] = {
        {F::Lithology, 3, {75, 10}, {115, 10}},    {F::Lithology, 34, {75, 10}, {115, 10}},
        {F::Lithology, 35, {115, 10}, {115, 10}},  {F::Lithology, 38, {115, 10}, {115, 10}},
        {F::Accessory, 16, {10, 10}, {50, 10}},    {F::StringerTexture, 1, {25, 5}, {25, 5}},
        {F::StringerTexture, 9, {25, 5}, {25, 5}}, {F::StringerTexture, 11, {10, 10}, {50, 10}},
        {F::Fossil, 1, {10, 10}, {45, 10}},        {F::OilStain, 4, {10, 10}, {50, 10}},
        {F::Roundness, 1, {10, 10}, {50, 10}},     {F::Sorting, 3, {10, 10}, {50, 10}},
        {F::PorosityType, 9, {10, 10}, {50, 10}},  {F::TopMark, 1, {10, 10}, {50, 10}},
        {F::BottomMark, 2, {10, 10}, {50, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(familyTitle(c.family)) + " " + std::to_string(c.code));
        EXPECT_EQ(bitmapSize(c.family, c.code, false), c.off);
        EXPECT_EQ(bitmapSize(c.family, c.code, true), c.on);
        EXPECT_EQ(symbolSize(c.family, c.code), c.off);
    }
    // Slot counts can exceed entry counts; lithology has 41 slots for 38 codes.
    EXPECT_EQ(bitmapSlotCount(F::Lithology), 41);
    EXPECT_EQ(bitmapSlotCount(F::Accessory), 41);
    EXPECT_EQ(bitmapSlotCount(F::StringerTexture), 31);
    EXPECT_EQ(bitmapSlotCount(F::Fossil), 31);
    EXPECT_EQ(bitmapSlotCount(F::Sorting), 6);
    EXPECT_EQ(bitmapSlotCount(F::PorosityType), 11);
    EXPECT_EQ(bitmapSlotCount(F::BottomMark), 11);
}

// Symbol bytes fall into three ranges of fifty: 1 to 50 for accessories, 51 to 100 for stringer
// textures and 101 to 150 for fossils, with the code being the byte minus the range start plus
// one. For example, 59 minus 50 gives stringer 9. Any byte in a range decodes, but it is valid
// only if its code has an entry: 35 decodes to accessory 35 yet is invalid. Bytes 0 and 151 and
// above do not decode.
TEST(SymbolBytes, DecodeByRangeAndValidity) {
    struct Case {
        int byte;
        bool decodes;
        F family;
        int code;
        bool valid;
    };
    const Case cases[] = {
        {0, false, F::Accessory, 0, false},        {1, true, F::Accessory, 1, true},
        {34, true, F::Accessory, 34, true},        {35, true, F::Accessory, 35, false},
        {50, true, F::Accessory, 50, false},       {51, true, F::StringerTexture, 1, true},
        {59, true, F::StringerTexture, 9, true},   {60, true, F::StringerTexture, 10, false},
        {61, true, F::StringerTexture, 11, true},  {64, true, F::StringerTexture, 14, true},
        {65, true, F::StringerTexture, 15, false}, {100, true, F::StringerTexture, 50, false},
        {101, true, F::Fossil, 1, true},           {127, true, F::Fossil, 27, true},
        {128, true, F::Fossil, 28, false},         {150, true, F::Fossil, 50, false},
        {151, false, F::Accessory, 0, false},      {255, false, F::Accessory, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        const auto b = static_cast<std::uint8_t>(c.byte);
        const std::optional<SymbolCode> s = decodeSymbolByte(b);
        ASSERT_EQ(s.has_value(), c.decodes);
        if (s) {
            EXPECT_EQ(*s, (SymbolCode{c.family, c.code}));
        }
        EXPECT_EQ(isValidSymbolByte(b), c.valid);
        // symbolFullName is empty exactly for the bytes that are not valid.
        EXPECT_EQ(symbolFullName(b).empty(), !c.valid);
    }
}

// Every byte from 1 to 150 decodes, and encodeSymbol must give it back. For example, fossil 27
// encodes as 100 plus 27, which is 127.
TEST(SymbolBytes, EncodeIsTheInverseOfDecode) {
    for (int b = 1; b <= 150; ++b) {
        const std::optional<SymbolCode> s = decodeSymbolByte(static_cast<std::uint8_t>(b));
        ASSERT_TRUE(s) << b;
        EXPECT_EQ(encodeSymbol(s->family, s->code), b);
    }
    EXPECT_EQ(encodeSymbol(F::StringerTexture, 12), 62);
    EXPECT_EQ(encodeSymbol(F::Fossil, 27), 127);
    // Not a symbol family, or a code outside a family's fifty bytes.
    EXPECT_EQ(encodeSymbol(F::Lithology, 3), 0);
    EXPECT_EQ(encodeSymbol(F::OilStain, 1), 0);
    EXPECT_EQ(encodeSymbol(F::Accessory, 0), 0);
    EXPECT_EQ(encodeSymbol(F::Accessory, 51), 0);
    EXPECT_EQ(encodeSymbol(F::Fossil, -1), 0);
}

// symbolFullName takes the byte itself: 61 is stringer 11 and 127 is fossil 27.
TEST(SymbolBytes, FullNamesIndexedByByte) {
    EXPECT_EQ(symbolFullName(1), "Anhydritic");
    EXPECT_EQ(symbolFullName(61), "Earthy");
    EXPECT_EQ(symbolFullName(58), "Sandstone stringers");
    EXPECT_EQ(symbolFullName(127), "Plant Spores");
    // The symbols array is indexed by byte, like symbolFullName. The family arrays are indexed by
    // code, so lithology[22] matches fullName for lithology 22 and lithology[34] is empty like
    // that entry's name.
    const CodeTables& t = codeTables();
    EXPECT_EQ(t.symbols[114], "Oolites");
    EXPECT_EQ(t.lithology[22], "Anydrite Primary");
    EXPECT_EQ(t.lithology[34], "");
    EXPECT_EQ(t.accessory[16], "Glauconite");
    EXPECT_EQ(t.stringerTexture[13], "Lithographic");
    EXPECT_EQ(t.fossil[24], "Cephalopod");
    EXPECT_EQ(t.porosityType[1], "Intercrystalline");
    EXPECT_EQ(t.sneider[1], "I");
    EXPECT_EQ(t.sneider[10], "IV");
    EXPECT_EQ(t.percentPorosityClasses[4], "24 to 30");
    EXPECT_EQ(t.grainSizeClasses[0], "very coarse");
    EXPECT_EQ(t.grainSizeClasses[5], "silt");
}

// ---- Loading the pictures ----

// A copy of the program directory's pictures, to damage.
void copyPictures(const fs::path& to) {
    // Only .bmp files are copied. copy_file with default options fails when the target exists, so
    // each call needs a fresh directory.
    for (const auto& entry : fs::directory_iterator(ZEL_PROGRAM_DIR))
        if (entry.path().extension() == ".bmp")
            fs::copy_file(entry.path(), to / entry.path().filename());
}

// For both hint settings, every entry of every family must get a bitmap of exactly the size
// bitmapSize gives for that setting. Codes without an entry get nullptr: stringer 10, lithology 0,
// and lithology 42, which lies past its 41 slots.
TEST(SymbolCatalogLoad, LoadsEveryCodeCutToItsSize) {
    for (bool hints : {true, false}) {
        SCOPED_TRACE(hints);
        SymbolCatalog catalog;
        // The streamed message runs load a second time only to show the failure text.
        ASSERT_TRUE(catalog.load(ZEL_PROGRAM_DIR, hints)) << catalog.load(ZEL_PROGRAM_DIR, hints).message();
        EXPECT_TRUE(catalog.loaded());
        EXPECT_EQ(catalog.symbolHints(), hints);
        for (F family : kCatalogFamilies)
            for (const CatalogEntry& e : catalogEntries(family)) {
                const Bitmap* b = catalog.bitmap(family, e.code);
                ASSERT_NE(b, nullptr) << familyTitle(family) << " " << e.code;
                EXPECT_EQ((BitmapSize{b->width(), b->height()}), bitmapSize(family, e.code, hints))
                    << familyTitle(family) << " " << e.code;
            }
        EXPECT_EQ(catalog.bitmap(F::StringerTexture, 10), nullptr);
        EXPECT_EQ(catalog.bitmap(F::Lithology, 0), nullptr);
        EXPECT_EQ(catalog.bitmap(F::Lithology, 42), nullptr);
    }
}

// Uses one catalog loaded with hints and one without. The narrow 10 by 10 picture must equal the
// top-left corner of the 50 by 10 one, pixel by pixel, so hints only add columns on the right.
TEST(SymbolCatalogLoad, GlauconiteMenuPictureIsWiderWithHintsButStartsWithTheSameSymbol) {
    SymbolCatalog on, off;
    ASSERT_TRUE(on.load(ZEL_PROGRAM_DIR, true));
    ASSERT_TRUE(off.load(ZEL_PROGRAM_DIR, false));
    const Bitmap* wide = on.bitmap(F::Accessory, 16);
    const Bitmap* narrow = off.bitmap(F::Accessory, 16);
    ASSERT_EQ(wide->width(), 50);
    ASSERT_EQ(narrow->width(), 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(wide->at(x, y), narrow->at(x, y)) << x << "," << y;
}

// Lithology 37 and 38 are compared with 9 and 11, loaded without hints.
TEST(SymbolCatalogLoad, ExtraColoredCodesDrawLikeTheirParents) {
    SymbolCatalog catalog;
    ASSERT_TRUE(catalog.load(ZEL_PROGRAM_DIR, false));
    for (auto [parent, extra] : {std::pair{9, 37}, std::pair{11, 38}}) {
        const Bitmap* a = catalog.bitmap(F::Lithology, parent);
        const Bitmap* b = catalog.bitmap(F::Lithology, extra);
        // The extras are always 115 wide; the log draws the 75-pixel symbol part of both.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 75; ++x)
                ASSERT_EQ(a->at(x, y), b->at(x, y)) << parent << " " << x << "," << y;
    }
}

// symbolBitmap decodes the byte and must return the very pointer that bitmap returns for the pair;
// for example, byte 110 gives fossil 10. Byte 60 decodes to stringer 10, which has no entry, so it
// gives nullptr, as do byte 0 and byte 200, which do not decode.
TEST(SymbolCatalogLoad, SymbolBytesFindTheirFamilysBitmap) {
    SymbolCatalog catalog;
    ASSERT_TRUE(catalog.load(ZEL_PROGRAM_DIR, true));
    EXPECT_EQ(catalog.symbolBitmap(16), catalog.bitmap(F::Accessory, 16));
    EXPECT_EQ(catalog.symbolBitmap(61), catalog.bitmap(F::StringerTexture, 11));
    EXPECT_EQ(catalog.symbolBitmap(110), catalog.bitmap(F::Fossil, 10));
    EXPECT_EQ(catalog.symbolBitmap(0), nullptr);
    EXPECT_EQ(catalog.symbolBitmap(60), nullptr);
    EXPECT_EQ(catalog.symbolBitmap(200), nullptr);
}

// Each case first loads an intact copy with hints, then removes or overwrites one file and reloads
// without hints. The reload must fail with the expected message prefix followed by the full path,
// and must leave both the hint flag and the bitmaps from the first load in place.
TEST(SymbolCatalogLoad, MissingOrDamagedPictureFailsAndKeepsTheEarlierBitmaps) {
    struct Case {
        const char* file;
        bool remove;
        std::string expected; // start of the message
    };
    const Case cases[] = {
        {"glauc.bmp", true, "File not found: "},
        {"DeleteLitho.bmp", true, "File not found: "},
        {"prifinterval.bmp", false, "Not a BMP picture: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testing::TempDir dir;
        copyPictures(dir.path());
        SymbolCatalog catalog;
        ASSERT_TRUE(catalog.load(dir.path(), true));
        const Bitmap* before = catalog.bitmap(F::Accessory, 16);
        ASSERT_NE(before, nullptr);
        const Bitmap kept = *before;

        if (c.remove) {
            fs::remove(dir.path() / c.file);
        } else {
            // Three bytes keep the file present but unreadable as a BMP, which gives the "Not a
            // BMP picture" message instead of "File not found".
            const Bytes junk = {'X', 'Y', 'Z'};
            ASSERT_TRUE(fileio::writeWhole(dir.path() / c.file, junk));
        }
        const Status s = catalog.load(dir.path(), false);
        ASSERT_FALSE(s);
        EXPECT_EQ(s.message(), c.expected + (dir.path() / c.file).string());
        // Nothing was replaced: still the wide pictures of the first load.
        EXPECT_TRUE(catalog.symbolHints());
        ASSERT_NE(catalog.bitmap(F::Accessory, 16), nullptr);
        EXPECT_EQ(catalog.bitmap(F::Accessory, 16)->width(), kept.width());
        // Reloading one family fails the same way when its file is the bad one.
        if (std::string(c.file) == "glauc.bmp") {
            EXPECT_FALSE(catalog.loadFamily(F::Accessory, dir.path(), false));
        }
    }
}

TEST(SymbolCatalogLoad, CutsTheTopLeftCornerOfEachPicture) {
    // A larger picture gives its top-left corner; a smaller one is padded with white.
    testing::TempDir dir;
    copyPictures(dir.path());
    // A blue 60 by 12 picture with red at (0, 0) and green at (49, 9), the last pixel that
    // survives the cut to 50 by 10.
    Bitmap large(60, 12, Rgb{0, 0, 255});
    large.set(0, 0, Rgb{255, 0, 0});
    large.set(49, 9, Rgb{0, 255, 0});
    ASSERT_TRUE(writeBmp(dir.path() / "glauc.bmp", large));
    // A black 6 by 4 picture for coal, which is lithology 26. Loaded at 115 pixels wide, it keeps
    // black up to (5, 3), and everything from column 6 or row 4 onward must be white.
    Bitmap small(6, 4, Rgb{0, 0, 0});
    ASSERT_TRUE(writeBmp(dir.path() / "coal.bmp", small));

    SymbolCatalog catalog;
    ASSERT_TRUE(catalog.load(dir.path(), true));
    const Bitmap* glauc = catalog.bitmap(F::Accessory, 16);
    ASSERT_EQ(glauc->width(), 50);
    ASSERT_EQ(glauc->height(), 10);
    EXPECT_EQ(glauc->at(0, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(glauc->at(49, 9), (Rgb{0, 255, 0}));
    EXPECT_EQ(glauc->at(25, 5), (Rgb{0, 0, 255}));

    const Bitmap* coal = catalog.bitmap(F::Lithology, 26);
    ASSERT_EQ(coal->width(), 115);
    EXPECT_EQ(coal->at(5, 3), (Rgb{0, 0, 0}));
    EXPECT_EQ(coal->at(6, 3), (Rgb{255, 255, 255}));
    EXPECT_EQ(coal->at(0, 4), (Rgb{255, 255, 255}));
}

// Two pictures are renamed to other letter cases, and load must still find both, so file lookup
// ignores case. findProgramFile returns nullopt for a name that does not exist in any case.
TEST(SymbolCatalogLoad, FindsPicturesWhoseNamesDifferInCase) {
    testing::TempDir dir;
    copyPictures(dir.path());
    fs::rename(dir.path() / "Micaceous.bmp", dir.path() / "MICACEOUS.BMP");
    fs::rename(dir.path() / "LimeStone.bmp", dir.path() / "limestone.bmp");
    SymbolCatalog catalog;
    const Status s = catalog.load(dir.path(), true);
    ASSERT_TRUE(s) << s.message();
    EXPECT_NE(catalog.bitmap(F::Accessory, 34), nullptr);
    EXPECT_NE(catalog.bitmap(F::Lithology, 17), nullptr);
    EXPECT_EQ(findProgramFile(dir.path(), "nothere.bmp"), std::nullopt);
}

// After a load with hints, reloading only the fossils without hints narrows fossil 3 to 10 pixels,
// while accessory 3 keeps its hinted width of 50.
TEST(SymbolCatalogLoad, LoadFamilyReplacesOnlyThatFamily) {
    SymbolCatalog catalog;
    ASSERT_TRUE(catalog.load(ZEL_PROGRAM_DIR, true));
    ASSERT_TRUE(catalog.loadFamily(F::Fossil, ZEL_PROGRAM_DIR, false));
    EXPECT_EQ(catalog.bitmap(F::Fossil, 3)->width(), 10);
    EXPECT_EQ(catalog.bitmap(F::Accessory, 3)->width(), 50);
}

// A default-constructed catalog has no bitmaps. release clears loaded() and every entry's bitmap,
// and the catalog can be loaded again afterwards.
TEST(SymbolCatalogLoad, ReleaseEmptiesEverySlot) {
    SymbolCatalog catalog;
    EXPECT_EQ(catalog.bitmap(F::Lithology, 3), nullptr); // never loaded
    ASSERT_TRUE(catalog.load(ZEL_PROGRAM_DIR, true));
    catalog.release();
    EXPECT_FALSE(catalog.loaded());
    for (F family : kCatalogFamilies)
        for (const CatalogEntry& e : catalogEntries(family))
            EXPECT_EQ(catalog.bitmap(family, e.code), nullptr);
    // A released catalog loads again.
    EXPECT_TRUE(catalog.load(ZEL_PROGRAM_DIR, false));
    EXPECT_NE(catalog.bitmap(F::Lithology, 3), nullptr);
}

} // namespace
} // namespace zel
