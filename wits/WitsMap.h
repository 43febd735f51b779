// Which WITS codes feed which curve of the well, read from a map file of one line each:
//   depth=CODE                 the code whose value places a frame's readings (default 0108, bit depth)
//   CODE=.EXT [last|max|mean]  the code feeds the curve with that extension; several readings
//                              within one sample combine as named (default last)
//   overwrite=yes|no           whether depth going back up may write over samples (default no)
// "#" starts a comment; blank lines are ignored. Codes are four digits, record and item.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Status.h"

namespace zel {

enum class Combine { Last, Max, Mean };

std::string_view combineName(Combine c);

struct CurveFeed {
    std::uint16_t code = 0;
    std::string extension; // ".GAS", as written in the map
    Combine combine = Combine::Last;
};

struct WitsMap {
    std::uint16_t depthCode = 108;
    std::vector<CurveFeed> curves;
    bool overwrite = false;

    // The feed of a code; nullptr when the code feeds no curve.
    const CurveFeed* find(std::uint16_t code) const;
    // The feed of an extension, compared without regard to ASCII case; nullptr when none.
    const CurveFeed* findExtension(std::string_view extension) const;
};

// Bit depth places the readings; rate of penetration, total gas and the chromatograph's C1 to
// C5 (normal butane and pentane) feed the curves of those names.
WitsMap defaultWitsMap();

// Parses a map's text. A map that names no depth keeps bit depth and overwrite is off unless
// set; the curves are those the map names, not the defaults. Every wrong line is reported, each
// as "line N: what is wrong", in one InvalidArgument whose message begins with source.
Status parseWitsMap(std::string_view text, const std::string& source, WitsMap& out);
Status readWitsMapFile(const std::filesystem::path& file, WitsMap& out);

// The map as a map file would say it.
std::string formatWitsMap(const WitsMap& map);

} // namespace zel
