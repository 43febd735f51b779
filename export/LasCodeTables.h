// The code tables that turn depth-record codes into the texts of the LAS 3.0 geology columns.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace zel {

struct Las3CodeTables {
    std::array<std::string, 39> lithology;    // lithology codes 0..38
    std::array<std::string, 151> accessory;   // symbol bytes 0..150; codes not listed are empty
    std::array<std::string, 5> oilStain;      // 1..4
    std::array<std::string, 10> porosityType; // 1..9
    std::array<std::string, 14> rockIndex;    // 0..13
};

// Fills the tables (done before each LAS export).
Las3CodeTables LoadLAS3CodeTables();

// Texts derived from the bit sets; nothing for an empty column.
std::optional<std::string> las3GrainSize(int flags);       // "VC", "C", "M", "F", "VF", "SLT"
std::optional<std::string> las3PercentPorosity(int flags); // "30", "24", "18", "12", "6"

} // namespace zel
