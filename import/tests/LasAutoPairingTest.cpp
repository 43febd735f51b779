#include "import/LasAutoPairing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zel {
namespace {

LasDataSet setOf(const std::vector<std::string>& curves) {
    LasDataSet s;
    for (const std::string& c : curves) {
        const std::size_t dot = c.find('.');
        s.curves.push_back(
            {c.substr(0, dot), c.find("{S}") != std::string::npos,
             dot == std::string::npos ? std::string() : c.substr(dot + 1, c.find(' ') - dot - 1)});
    }
    return s;
}

// Each pairing as "MNEM>.EXT", in slot order.
std::vector<std::string> pairsOf(const LasAutoPairing& p, const LasDataSet& s, const CurveExtensions& ext) {
    std::vector<std::string> out;
    for (const LasAutoPairing::Pair& x : p.pairs)
        out.push_back(s.curves[x.curve].mnemonic + ">" + ext[static_cast<std::size_t>(x.slot - 1)]);
    return out;
}

TEST(LasAutoPairing, CommonMnemonicsAndAliasesFindTheirCurveTypes) {
    using V = std::vector<std::string>;
    const CurveExtensions all = {".GAMMA", ".ROP", ".SONIC", ".SP", ".CNL", ".FDC", ".GAS", ".TVD"};
    struct Case {
        V curves;
        CurveExtensions well;
        int depth;
        V pairs;
    };
    const Case cases[] = {
        {{"DEPT.M", "GR.API", "ROP.M/HR", "DT.US/M", "SP.MV", "NPHI.V/V", "RHOB.G/C3", "TGAS.%", "TVD.M"},
         all,
         0,
         {"GR>.GAMMA", "ROP>.ROP", "DT>.SONIC", "SP>.SP", "NPHI>.CNL", "RHOB>.FDC", "TGAS>.GAS", "TVD>.TVD"}},
        // Service companies' names, any case.
        {{"DEPTH.FT", "gr_edtc.GAPI", "ROPA.FT/HR", "DTC.US/F", "NPOR.%", "RHOZ.G/C3", "TG.U"},
         all,
         0,
         {"gr_edtc>.GAMMA", "ROPA>.ROP", "DTC>.SONIC", "NPOR>.CNL", "RHOZ>.FDC", "TG>.GAS"}},
        // The usual name before an alias, whatever the order in the file; the well's slots decide.
        {{"DEPT.M", "GRC.API", "GR.API", "RHOB.K/M3"},
         {".GAS", ".GAMMA", "", "", "", "", "", ""},
         0,
         {"GR>.GAMMA"}},
        // A time-indexed set: the depth is found by name; texts and the depth are never paired.
        {{"ETIM.S", "DEPT.M", "GR.API {S}", "SP.MV"}, all, 1, {"SP>.SP"}},
        {{"ETIM.S", "GR.API"}, all, -1, {"GR>.GAMMA"}},
        {{"DEPT.M", "CALI.IN", "ILD.OHMM"}, all, 0, {}},
    };
    for (const Case& c : cases) {
        const LasDataSet s = setOf(c.curves);
        const LasAutoPairing p = autoPairLas(s, c.well);
        EXPECT_EQ(p.depthCurve, c.depth) << c.curves[1];
        EXPECT_EQ(pairsOf(p, s, c.well), c.pairs) << c.curves[1];
    }
}

} // namespace
} // namespace zel
