/*
 * Holds the mnemonic aliases for each curve type and pairs a LAS data set's curves with the well's
 * slots. The depth curve is found first, so that it is never paired as a slot.
 */
#include "import/LasAutoPairing.h"

#include "wellstore/WellRules.h"

namespace zel {

const std::array<LasMnemonicType, 8> kLasMnemonicTypes = {{
    {".GAMMA", {"GR", "GRC", "GR_EDTC", "GRD", "GRS", "SGR", "CGR", "ECGR", "HGR", "GRGC", "GAM", "GAMMA"}},
    {".ROP", {"ROP", "ROPA", "ROP5", "ROP_AVG", "ROPS"}},
    {".SONIC", {"DT", "DTC", "DTCO", "DT24", "DTP", "AC", "SONIC"}},
    {".SP", {"SP", "SPC", "SSP"}},
    {".CNL", {"NPHI", "NPOR", "TNPH", "NPHS", "NPSS", "NPLS", "CNC", "CNL", "NEUT"}},
    {".FDC", {"RHOB", "RHOZ", "ZDEN", "DEN", "DENS", "RHOM", "FDC"}},
    {".GAS", {"TGAS", "TG", "GAS", "TOTGAS", "GASTOT", "TOT_GAS", "TOTAL_GAS", "GAS_TOTAL"}},
    {".TVD", {"TVD"}},
}};

LasAutoPairing autoPairLas(const LasDataSet& set, const CurveExtensions& extensions) {
    LasAutoPairing out;
    const std::vector<LasCurve>& curves = set.curves;
    if (!curves.empty() && set.depthIndexed())
        out.depthCurve = 0;
    // The outer condition ends the search at the first curve that matches any of the three names.
    for (std::size_t i = 0; i < curves.size() && out.depthCurve < 0; ++i)
        for (const char* name : {"DEPT", "DEPTH", "MD"})
            if (equalNoCaseAscii(curves[i].mnemonic, name))
                out.depthCurve = static_cast<int>(i);

    // Slots are 1-based. Nothing marks a curve as used, so two slots with the same extension can
    // both be paired with the same curve.
    for (std::size_t slot = 1; slot <= extensions.size(); ++slot) {
        const std::string& ext = extensions[slot - 1];
        for (const LasMnemonicType& type : kLasMnemonicTypes) {
            if (!equalNoCaseAscii(ext, type.extension))
                continue;
            bool paired = false;
            // Mnemonics are the outer loop, so the type list's order wins over the curves' order:
            // with GRC before GR in the file, GR is chosen.
            for (const char* mnemonic : type.mnemonics) {
                for (std::size_t i = 0; i < curves.size() && !paired; ++i) {
                    if (static_cast<int>(i) == out.depthCurve || curves[i].text ||
                        !equalNoCaseAscii(curves[i].mnemonic, mnemonic))
                        continue;
                    out.pairs.push_back({i, static_cast<int>(slot)});
                    paired = true;
                }
                if (paired)
                    break;
            }
        }
    }
    return out;
}

} // namespace zel
