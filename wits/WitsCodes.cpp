/*
 * Keeps the known WITS items in a fixed table sorted by code, checked at compile time, so
 * findWitsCode can binary-search it.
 */
#include "wits/WitsCodes.h"

#include <algorithm>
#include <array>

namespace zel {
namespace {

// New entries must keep ascending code order, or the static_assert below stops compilation.
constexpr std::array<WitsCode, 13> kCodes = {{
    {108, "DBTM", "Depth Bit (meas)", "M", "F"},
    {110, "DMEA", "Depth Hole (meas)", "M", "F"},
    {113, "ROPA", "Rate of Penetration (avg)", "M/HR", "F/HR"},
    {139, "DRTM", "Depth Returns (meas)", "M", "F"},
    {140, "GASA", "Gas (avg)", "%", "%"},
    {1208, "DCHM", "Depth Chrom Sample (meas)", "M", "F"},
    {1212, "METH", "Methane (C1)", "PPM", "PPM"},
    {1213, "ETH", "Ethane (C2)", "PPM", "PPM"},
    {1214, "PRP", "Propane (C3)", "PPM", "PPM"},
    {1215, "IBUT", "Iso-Butane (IC4)", "PPM", "PPM"},
    {1216, "NBUT", "Nor-Butane (NC4)", "PPM", "PPM"},
    {1217, "IPEN", "Iso-Pentane (IC5)", "PPM", "PPM"},
    {1218, "NPEN", "Nor-Pentane (NC5)", "PPM", "PPM"},
}};

static_assert(std::is_sorted(kCodes.begin(), kCodes.end(),
                             [](const WitsCode& a, const WitsCode& b) { return a.code < b.code; }));

} // namespace

std::span<const WitsCode> witsCodes() {
    return kCodes;
}

const WitsCode* findWitsCode(std::uint16_t code) {
    // lower_bound finds the first entry whose code is not below the one sought. Looking up 109
    // lands on 110, and the final equality test then gives nullptr.
    auto it = std::lower_bound(kCodes.begin(), kCodes.end(), code,
                               [](const WitsCode& c, std::uint16_t v) { return c.code < v; });
    return it != kCodes.end() && it->code == code ? &*it : nullptr;
}

} // namespace zel
