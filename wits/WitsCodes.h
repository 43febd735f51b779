// The WITS items the program knows by name: those of the default map, and the neighbours a map
// names instead (the depth of the returns for lagged gas, the chromatograph's own sample depth,
// the iso-butane and iso-pentane peaks). Codes are record * 100 + item.
//
// Provenance: the item numbers, descriptions, short mnemonics and units below are taken from the
// WITS dictionary in src/wits-dictionary.ts of the public repository mwdstd/mwdstdwits
// (https://github.com/mwdstd/mwdstdwits, commit 716f3d2), licensed AGPL-3.0-or-later. Only these
// facts of the public WITS standard were taken, no code. Units are metric / imperial.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zel {

struct WitsCode {
    std::uint16_t code;
    std::string_view mnemonic; // the dictionary's short mnemonic
    std::string_view name;     // the dictionary's description
    std::string_view metric;   // units of a metric unit
    std::string_view imperial; // units of an imperial unit
};

inline constexpr std::uint16_t kWitsBitDepth = 108;  // 0108 Depth Bit (meas)
inline constexpr std::uint16_t kWitsHoleDepth = 110; // 0110 Depth Hole (meas)
inline constexpr std::uint16_t kWitsRop = 113;       // 0113 Rate of Penetration (avg)
inline constexpr std::uint16_t kWitsGas = 140;       // 0140 Gas (avg), total gas
inline constexpr std::uint16_t kWitsMethane = 1212;  // 1212 Methane (C1)
inline constexpr std::uint16_t kWitsEthane = 1213;   // 1213 Ethane (C2)
inline constexpr std::uint16_t kWitsPropane = 1214;  // 1214 Propane (C3)
inline constexpr std::uint16_t kWitsNButane = 1216;  // 1216 Nor-Butane (NC4)
inline constexpr std::uint16_t kWitsNPentane = 1218; // 1218 Nor-Pentane (NC5)

// The known items, in code order.
std::span<const WitsCode> witsCodes();
// The item of a code; nullptr when the program does not know it by name.
const WitsCode* findWitsCode(std::uint16_t code);

} // namespace zel
