/*
 * Builds the tables that turn a depth record's numeric codes into the texts of the LAS 3.0 geology
 * columns, and maps the grain-size and percent-porosity bit sets to their texts.
 * LoadLAS3CodeTables returns a new Las3CodeTables by value; the LAS writer checks each code
 * against an array's size and then indexes that array directly by the code. Grain size and percent
 * porosity use no array: the range that holds the value, which is set by its highest bit, chooses
 * the text.
 */
#include "export/LasCodeTables.h"

#include "wellstore/DepthRecord.h"

#include <utility>

namespace zel {

// The arrays start as empty strings, so an accessory code the list below does not name stays empty
// after filling.
Las3CodeTables LoadLAS3CodeTables() {
    Las3CodeTables t;
    // The position in the list is the lithology code, and the 39 entries fill every index 0..38.
    // Code 0 holds a blank, but the writer emits an empty column for 0 without reading it. Some
    // texts appear under two codes, for example "NS" at 33 and 34 and "SH COL" at 9 and 37.
    t.lithology = {" ",       "BR",     "CG",     "SS",      "SLT",    "SH GY",  "SH BL",  "SH LT",
                   "SH DK",   "SH COL", "CLY GY", "CLY COL", "B",      "CH LT",  "CH DK",  "MRL CAL",
                   "MRL DOL", "LS M",   "LS G",   "DOL P",   "DOL S",  "SID",    "ANHY P", "ANHY S",
                   "GYP",     "SALT",   "COAL",   "COAL I",  "IGN B",  "IGN A",  "TUFF",   "W TUFF",
                   "META",    "NS",     "NS",     "CLY BRN", "SH BRN", "SH COL", "CLY COL"};
    // Accessory codes are sparse, so they are listed as code and text pairs: 0..34, 51..59, 61..64
    // and 101..127. The largest code, 127, lies inside the 151 slots, and the gaps stay empty.
    const std::pair<int, const char*> accessories[] = {{0, " "},
                                                       {1, "AnTic"},
                                                       {2, "Argillite"},
                                                       {3, "Argillaceous"},
                                                       {4, "Bent"},
                                                       {5, "Cem Bit Subst."},
                                                       {6, "Brec"},
                                                       {7, "Calca"},
                                                       {8, "Carbo"},
                                                       {9, "Ch D"},
                                                       {10, "Ch L"},
                                                       {11, "Ch T"},
                                                       {12, "Dol"},
                                                       {13, "Feld"},
                                                       {14, "Ferr Pell"},
                                                       {15, "Ferr"},
                                                       {16, "Glau"},
                                                       {17, "Gyps"},
                                                       {18, "Hvy Min"},
                                                       {19, "Kao"},
                                                       {20, "Min"},
                                                       {21, "Nod"},
                                                       {22, "Phos"},
                                                       {23, "Pyr"},
                                                       {24, "Salt"},
                                                       {25, "Sdy Grns"},
                                                       {26, "Sdy"},
                                                       {27, "Lam Sh"},
                                                       {28, "Sil"},
                                                       {29, "Silty"},
                                                       {30, "Tuff"},
                                                       {31, "Pebb"},
                                                       {32, "Coal"},
                                                       {33, "Sid"},
                                                       {34, "Mic"},
                                                       {51, "Anhy str"},
                                                       {52, "Dol str"},
                                                       {53, "Gyp str"},
                                                       {54, "Lime str"},
                                                       {55, "Marl Cal str"},
                                                       {56, "Marl Dol str"},
                                                       {57, "Silt str"},
                                                       {58, "Sand str"},
                                                       {59, "Sid str"},
                                                       {61, "Earthy"},
                                                       {62, "Chalky"},
                                                       {63, "Lithographic"},
                                                       {64, "Cryptocrystalline"},
                                                       {101, "Amph"},
                                                       {102, "Belem"},
                                                       {103, "Bio"},
                                                       {104, "Brach"},
                                                       {105, "Bryozoa"},
                                                       {106, "Coral"},
                                                       {107, "Crin"},
                                                       {108, "Echi"},
                                                       {109, "Fish Rem"},
                                                       {110, "Foram"},
                                                       {111, "Fossil"},
                                                       {112, "Gastro"},
                                                       {113, "Intra"},
                                                       {114, "Ool"},
                                                       {115, "Oot"},
                                                       {116, "Ostr"},
                                                       {117, "Pele"},
                                                       {118, "Pellet"},
                                                       {119, "Piso"},
                                                       {120, "Pl Rem"},
                                                       {121, "Scaph"},
                                                       {122, "Skel"},
                                                       {123, "Strom"},
                                                       {124, "Ceph"},
                                                       {125, "Non Des"},
                                                       {126, "Lam"},
                                                       {127, "Pl Sp"}};
    // The code itself is the index. No bound is checked here, which is why every code in the list
    // must stay below 151.
    for (auto& [code, text] : accessories)
        t.accessory[static_cast<std::size_t>(code)] = text;
    // Index 0 is empty and indexes 1..4 are the stain texts. The writer gives code 0 an empty
    // column before it looks anything up.
    t.oilStain = {"", "DEAD", "QUEST", "SPOTTY", "LIVE"};
    // Each porosity type code 1..9 maps to a single letter, and the writer never reads index 0.
    t.porosityType = {"", "X", "L", "V", "P", "M", "R", "F", "E", "H"};
    // Every slot is filled with a blank first, so index 0 and any index past the labels print a
    // blank. The labels then go in from index 1, so kSneiderLabels may hold at most 13 entries.
    t.rockIndex.fill(" ");
    for (std::size_t i = 0; i < kSneiderLabels.size(); ++i)
        t.rockIndex[i + 1] = kSneiderLabels[i];
    return t;
}

std::optional<std::string> las3GrainSize(int v) {
    if (v >= 32 && v <= 63)
        return "VC";
    if (v >= 16 && v <= 31)
        return "C";
    if (v >= 8 && v <= 15)
        return "M";
    if (v >= 4 && v <= 7)
        return "F";
    if (v >= 2 && v <= 3)
        return "VF";
    if (v == 1)
        return "SLT";
    return std::nullopt;
}

// The scheme is the same as for grain size, but over bits 0..4. For example, 5 falls in 4..7 and
// gives "18", while 32 or more gives nothing.
std::optional<std::string> las3PercentPorosity(int v) {
    if (v >= 16 && v <= 31)
        return "30";
    if (v >= 8 && v <= 15)
        return "24";
    if (v >= 4 && v <= 7)
        return "18";
    if (v >= 2 && v <= 3)
        return "12";
    if (v == 1)
        return "6";
    return std::nullopt;
}

} // namespace zel
