/*
 * Maps the stored codes of depth records to the short texts and classes that the SQL and XML
 * exports write; out-of-range codes give a blank or empty result instead of indexing past a table.
 */
#include "export/SqlCodeTables.h"

#include "export/LasCodeTables.h"
#include "wellstore/DepthRecord.h"

namespace zel::sqlcodes {
namespace {

// The accessory table of the LAS geology columns, with "Mica" for code 34.
const std::array<std::string, 151>& accessoryTable() {
    // Built once on first use from the LAS code tables, so the views that accessory returns stay
    // valid until the program ends.
    static const std::array<std::string, 151> table = [] {
        auto t = LoadLAS3CodeTables().accessory;
        t[34] = "Mica";
        return t;
    }();
    return table;
}

} // namespace

std::string_view accessory(int symbolByte) {
    if (symbolByte < 0 || symbolByte >= static_cast<int>(accessoryTable().size()))
        return {};
    return accessoryTable()[static_cast<std::size_t>(symbolByte)];
}

std::string_view rockIndexClass(int sneiderIndex) {
    if (sneiderIndex >= 1 && sneiderIndex <= static_cast<int>(kSneiderLabels.size()))
        return kSneiderLabels[static_cast<std::size_t>(sneiderIndex - 1)];
    return " ";
}

// Up to 31 the class is the bit length of g, so 12 (binary 1100) gives 4; 32 through 64 give 6.
int grainSizeCode(int g) {
    if (g == 1)
        return 1;
    if (g >= 2 && g <= 3)
        return 2;
    if (g >= 4 && g <= 7)
        return 3;
    if (g >= 8 && g <= 15)
        return 4;
    if (g >= 16 && g <= 31)
        return 5;
    if (g >= 32 && g <= 64)
        return 6;
    return 0;
}

// Each class adds six percent: 5 falls in 4-7 and gives 18.
int percentPorosity(int p) {
    if (p == 1)
        return 6;
    if (p >= 2 && p <= 3)
        return 12;
    if (p >= 4 && p <= 7)
        return 18;
    if (p >= 8 && p <= 15)
        return 24;
    if (p >= 16 && p <= 32)
        return 30;
    return 0;
}

// With letters "WMP", code 2 gives "M" and code 4 gives an empty string.
std::string letterOf(std::string_view letters, int code) {
    if (code < 1 || static_cast<std::size_t>(code) > letters.size())
        return {};
    return std::string(1, letters[static_cast<std::size_t>(code) - 1]);
}

} // namespace zel::sqlcodes
