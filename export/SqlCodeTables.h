// The code lists of the SQL script and XML exports: the short texts of lithology, accessory,
// oil stain and rock index codes, and the classes computed from the bit sets of a DepthRecord.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zel::sqlcodes {

// Lithology descriptions of the SQL script by code (0 to 38; 0 is a blank).
inline constexpr std::array<std::string_view, 39> kLithology = {
    " ",       "BREC",     "CG",     "SS",     "SLT",   "SH GY",    "SH BL",   "SH LT",  "SH DK",   "SH COL",
    "CLST GY", "CLST COL", "BENT",   "CH LT",  "CH DK", "MRL CAL",  "MRL DOL", "LS M",   "LS G",    "DOL P",
    "DOL S",   "SID",      "ANHY P", "ANHY S", "GYP",   "SALT",     "COAL",    "COAL I", "IGN B",   "IGN A",
    "TUFF",    "W TUFF",   "META",   "NS",     "NS",    "CLST BRN", "SH BRN",  "SH COL", "CLST COL"};

// Accessory, stringer, texture and fossil abbreviations by symbol byte (0 to 200); a byte
// without an abbreviation gives an empty text. Byte 0 is a blank.
std::string_view accessory(int symbolByte);

// Oil stain descriptions by oil stain id (the stored code plus 1): 1 "NO" to 5 "LIVE".
inline constexpr std::array<std::string_view, 6> kOilStain = {"", "NO", "DEAD", "QUEST", "SPOTTY", "LIVE"};

// Rock index class of a Sneider index: 1 to 10 give "I" to "IV"; 0 and every other value a blank.
std::string_view rockIndexClass(int sneiderIndex);

// Grain-size class of the GrainSize bit set: 1 -> 1, 2-3 -> 2, 4-7 -> 3, 8-15 -> 4, 16-31 -> 5,
// 32-64 -> 6, anything else 0.
int grainSizeCode(int grainSize);

// Percent porosity of the PercentPorosity bit set: 1 -> 6, 2-3 -> 12, 4-7 -> 18, 8-15 -> 24,
// 16-32 -> 30, anything else 0.
int percentPorosity(int bits);

// The code-th letter of letters (1-based); empty for 0 or a code past the end.
std::string letterOf(std::string_view letters, int code);

} // namespace zel::sqlcodes
