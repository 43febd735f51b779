// The meaning of every geological code of a depth step: its full name, its bitmap file and
// bitmap size, the byte ranges of the three symbol families that share the symbol bytes, and the
// bitmaps themselves once loaded from the program directory.
//
// Plain C++: the screen log, the menus, the legend and the exporters all read these tables.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalogs/Bitmap.h"
#include "platform/Status.h"

namespace zel {

// Every family of codes that has names and bitmaps. Stringers and textures share one family
// (textures are codes 11 to 14 of it; code 10 does not exist).
enum class CatalogFamily {
    Lithology,
    Accessory,
    StringerTexture,
    Fossil,
    OilStain,
    Roundness,
    Sorting,
    PorosityType,
    TopMark,
    BottomMark,
};

inline constexpr int kCatalogFamilyCount = 10;
inline constexpr std::array<CatalogFamily, kCatalogFamilyCount> kCatalogFamilies = {
    CatalogFamily::Lithology, CatalogFamily::Accessory,    CatalogFamily::StringerTexture,
    CatalogFamily::Fossil,    CatalogFamily::OilStain,     CatalogFamily::Roundness,
    CatalogFamily::Sorting,   CatalogFamily::PorosityType, CatalogFamily::TopMark,
    CatalogFamily::BottomMark};

// Well-known codes.
inline constexpr int kLithologyDelete = 34;       // an erased step: drawn empty
inline constexpr int kLithologyMaxCode = 38;      // larger codes read from a file become 34
inline constexpr int kShaleColoredExtra = 37;     // draws like 9
inline constexpr int kClaystoneColoredExtra = 38; // draws like 11

// One code of a family. `name` is the full name as ANSI bytes (empty where the code has none:
// lithology 34, 37 and 38); `file` is the bitmap file in the program directory. `mark` is the text
// a depth mark writes into its record field ("NF", "RF", "P", "M"), empty for other families.
struct CatalogEntry {
    int code;
    const char* name;
    const char* file;
    const char* mark = "";
};

struct BitmapSize {
    int width = 0;
    int height = 0;
    bool operator==(const BitmapSize&) const = default;
};

// A family's codes in ascending order (only codes that exist).
std::span<const CatalogEntry> catalogEntries(CatalogFamily family);
// The entry of a code, or nullptr when the family has no such code.
const CatalogEntry* findEntry(CatalogFamily family, int code);
// Full name of a code (ANSI); empty for a code without a name or without an entry.
std::string fullName(CatalogFamily family, int code);
// Bitmap file name of a code; empty for a code without an entry.
std::string bitmapFileName(CatalogFamily family, int code);

// Size of the catalog bitmap of a code. With "Symbol Hints" on the menu bitmap is wider and shows
// the part of the picture right of the symbol; some codes have one size only (stringers 25 x 5,
// lithology 35 to 38 always 115 x 10). The screen log draws only symbolSize.
BitmapSize bitmapSize(CatalogFamily family, int code, bool symbolHints);
inline BitmapSize symbolSize(CatalogFamily family, int code) {
    return bitmapSize(family, code, false);
}

// Number of bitmap slots of a family (slot index = code - 1): lithology 41, accessories 41,
// stringers and textures 31, fossils 31, sorting 6, every other family 11.
int bitmapSlotCount(CatalogFamily family);

// Display title of a family ("Lithology", "Accessories", ...), for messages and legends.
const char* familyTitle(CatalogFamily family);

// ---- Symbol bytes (`SymbolsUpper`, `SymbolsLower`) ----
// Byte 1 to 50: accessory code = byte; 51 to 100: stringer or texture code = byte - 50;
// 101 to 150: fossil code = byte - 100; 0 is empty.
struct SymbolCode {
    CatalogFamily family;
    int code;
    bool operator==(const SymbolCode&) const = default;
};

// Family and code of a byte by its range (1 to 150), whether or not the code exists; nothing for
// 0 and for bytes above 150.
std::optional<SymbolCode> decodeSymbolByte(std::uint8_t byte);
// The byte of an accessory, stringer/texture or fossil code 1 to 50; 0 for any other family or a
// code outside 1 to 50.
std::uint8_t encodeSymbol(CatalogFamily family, int code);
// True for the bytes that name an existing symbol: 1 to 34, 51 to 59, 61 to 64, 101 to 127.
// Any other non-zero byte read from a file is cleared.
bool isValidSymbolByte(std::uint8_t byte);
// Full name of the symbol a byte names; empty for 0 and for invalid bytes.
std::string symbolFullName(std::uint8_t byte);

// ---- Name tables, built once on first use and kept for the run ----
// Each table is indexed by code (element 0 is empty); `symbols` is indexed by symbol byte 0..255.
struct CodeTables {
    std::array<std::string, 39> lithology;
    std::array<std::string, 256> symbols;
    std::array<std::string, 51> accessory;
    std::array<std::string, 51> stringerTexture;
    std::array<std::string, 51> fossil;
    std::array<std::string, 5> oilStain;
    std::array<std::string, 5> roundness;
    std::array<std::string, 4> sorting;
    std::array<std::string, 10> porosityType;
    std::array<std::string, 3> topMark;    // "normal fault", "reverse fault"
    std::array<std::string, 3> bottomMark; // "prifted interval", "marker"
    std::array<std::string, 11> sneider;   // "I" ... "IV" by index 1..10
    // `PercentPorosity` bits 0..4 and `GrainSize` bits 0..5 (bit value 1 << index).
    std::array<std::string, 5> percentPorosityClasses; // "0 to 6", ..., "24 to 30"
    std::array<std::string, 6> grainSizeClasses;       // "very coarse", ..., "silt"
};
const CodeTables& codeTables();

// ---- The loaded bitmaps ----
// Each catalog bitmap is the top-left corner of the picture loaded from its file, cut to the
// code's size for the current "Symbol Hints" setting.
class SymbolCatalog {
  public:
    SymbolCatalog();

    // Loads the bitmaps of every family from programDir. A missing or unreadable file fails with
    // "File not found: " (or the reader's message) followed by the file's path, and leaves the
    // catalog as it was; the caller treats this as fatal at start-up.
    Status load(const std::filesystem::path& programDir, bool symbolHints);
    // Reloads one family (as when "Symbol Hints" is switched); same failure rule.
    Status loadFamily(CatalogFamily family, const std::filesystem::path& programDir, bool symbolHints);

    // The bitmap of a code, or nullptr when the slot is empty (not loaded, released, or no code).
    const Bitmap* bitmap(CatalogFamily family, int code) const;
    // The bitmap of a symbol byte (accessory, stringer/texture or fossil), or nullptr.
    const Bitmap* symbolBitmap(std::uint8_t byte) const;

    bool symbolHints() const { return hints_; }
    bool loaded() const { return loaded_; }

    // Drops every bitmap (at shutdown).
    void release();

  private:
    using Slots = std::vector<std::optional<Bitmap>>;
    static Status readFamily(CatalogFamily family, const std::filesystem::path& programDir, bool symbolHints,
                             Slots& out);
    std::array<Slots, kCatalogFamilyCount> slots_;
    bool hints_ = true;
    bool loaded_ = false;
};

// Finds a file of the program directory: the exact name first, else a name that differs only in
// letter case (installations copied from case-insensitive file systems). Nothing when absent.
std::optional<std::filesystem::path> findProgramFile(const std::filesystem::path& programDir,
                                                     const std::string& name);

} // namespace zel
