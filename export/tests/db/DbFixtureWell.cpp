/*
 * Builds a small fixed well on disk and opens it the way the main window does. The disk image
 * holds a header and its extension, eight encoded depth records, litho and eng text files, curve
 * definitions, and samples for .GAS, .ROP and .GAMMA. It also holds one core log with its own
 * header, records, text and samples. Depth records start from rec and are then patched field by
 * field. Curve samples go through steps, which pads every depth step to ten samples. The helpers
 * after that read files as raw bytes, so tests can compare writer output with expected files under
 * ZEL_SOURCE_DIR and report the first CR LF line that differs.
 */
#include "export/tests/db/DbFixtureWell.h"

#include <vector>

#include "wellstore/CurveDefinition.h"
#include "wellstore/CurveFile.h"
#include "wellstore/CurveSlotFiles.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/TextRecords.h"

namespace zel::testing {
namespace {

namespace fs = std::filesystem;

// This is the no-sample value that steps uses to fill each step up to ten samples.
constexpr float N = kNoSample;

WellHeader fixtureHeader() {
    WellHeader h;
    h.Company.set("Fieldstone Energy Ltd.");
    // The name holds a double dash, an ampersand and angle brackets. These are the characters the
    // XML tests show being broken up in comments or escaped.
    h.WellName.set("FSE HZ A--1 & <B>");
    h.Region.set("AB");
    // There are seven parts, and index 0 stays empty. Indexes 1 to 6 appear in the synopsis as 52°
    // 7' 30" - 114° 20' 15".
    const char* latLong[] = {"", "52", "7", "30", "114", "20", "15"};
    for (int i = 0; i < 7; ++i)
        h.LatLong[i].set(latLong[i]);
    h.NtsLocation[0].set("0");
    h.Field.set("Pembina");
    h.ProvState.set("Alberta");
    h.Uwi.set("100/04-12-048-03W5/0");
    h.License.set("0498761 A/B");
    h.ElevKB.set("887.4");
    h.ElevGL.set("883.3");
    h.SpudDate.set("02/03/2026  06:30 hrs");
    h.TdDate.set("18/03/2026  22:15 hrs");
    h.SurfaceCoords.set("N 52.1234 W 114.3456");
    h.TotalDepthSamples[0].set("107");
    // The hole sizes come in rows of size, from and to: 311 from 0 to 105, then 222 from 105 to
    // 107. The next row is blank, and a blank row ends the list, so the row 156 from 1 to 2 never
    // prints.
    const char* holes[] = {"311", "0", "105", "222", "105", "107", "", "", "", "156", "1", "2", "", "", ""};
    for (int i = 0; i < 15; ++i)
        h.HoleSizes[i].set(holes[i]);
    const char* mud[] = {"Gel chem", "100", "104", "Invert", "104", "107", "Brine", "1", ""};
    for (int i = 0; i < 9; ++i)
        h.MudRecords[i].set(mud[i]);
    h.Cores[0].CoreType.set("Conventional");
    h.Cores[0].Formation.set("Leduc");
    h.Cores[0].From.set("102");
    h.Cores[0].To.set("104");
    h.Cores[0].Cut.set("2");
    h.Cores[0].Recovered.set("1.8");
    h.LogRuns[0].Company.set("Wireline Co");
    h.LogRuns[0].IntervalFrom.set("100");
    h.LogRuns[0].IntervalTo.set("107");
    h.LogRuns[0].LogSuite.set("GR-CCL");
    // Personnel entries 0 and 2 stay empty, so the list the writers walk has gaps.
    h.Personnel[1].Name.set("J. Moreau");
    h.Personnel[1].FromDate.set("02/03/26");
    h.Personnel[1].ToDate.set("19/03/26");
    h.Personnel[3].Name.set("K. Lee");
    h.Personnel[3].FromDate.set("10/03/26");
    h.Personnel[3].ToDate.set("19/03/26");
    // The well runs from 100 to 107 m. At scale 240 in meters the step is one metre, which gives
    // the eight depth records 100 to 107 that fixtureRecords supplies.
    h.TopDepth = 100;
    h.BottomDepth = 107;
    h.DisplayScale = 240;
    h.Units.set("meter");
    return h;
}

// Sets the lithology codes, both symbol triples and the text record numbers, and clears DepthText.
// All other fields keep their DepthRecord defaults, and callers patch them afterwards.
DepthRecord rec(std::uint8_t up, std::uint8_t low, std::array<std::uint8_t, 3> su,
                std::array<std::uint8_t, 3> sl, std::int16_t ltext, std::array<std::int16_t, 4> eng) {
    DepthRecord r;
    r.LithUpper = up;
    r.LithLower = low;
    r.SymbolsUpper = su;
    r.SymbolsLower = sl;
    r.LithoTextRecNo = ltext;
    r.EngTextRecNo = eng;
    r.DepthText.set("");
    return r;
}

std::vector<DepthRecord> fixtureRecords() {
    // Index i is depth 100 + i. The default r[0] is replaced by zero bytes in the encoded image
    // later.
    std::vector<DepthRecord> r(8);
    // 100: an empty record (all zero bytes, as a step never edited).
    // 101
    r[1] = rec(3, 38, {1, 34, 51}, {64, 101, 127}, 1, {1, 0, 2, 0});
    // The comma operator chains several field assignments into one statement on one line.
    r[1].OilStain = 4, r[1].PercentPorosity = 4, r[1].PorosityType = 9, r[1].GrainSize = 64;
    r[1].Sorting = 3, r[1].Roundness = 4, r[1].SneiderIndex = 10;
    r[1].DepthText.set("O'Bk");
    // 102: the same description again
    r[2] = rec(34, 0, {59, 61, 0}, {0, 0, 0}, 1, {2, 0, 0, 3});
    r[2].PercentPorosity = 1, r[2].PorosityType = 1, r[2].GrainSize = 1;
    r[2].Sorting = 1, r[2].Roundness = 1, r[2].SneiderIndex = 1;
    r[2].DepthText.set("-Lea");
    // 103
    r[3] = rec(33, 12, {0, 0, 0}, {0, 0, 0}, 2, {0, 0, 0, 0});
    r[3].OilStain = 1, r[3].PercentPorosity = 3, r[3].GrainSize = 3;
    r[3].Sorting = 2, r[3].Roundness = 2, r[3].SneiderIndex = 11;
    // 104
    r[4] = rec(17, 18, {0, 0, 0}, {0, 0, 0}, 3, {4, 0, 0, 0});
    r[4].PercentPorosity = 15, r[4].GrainSize = 15, r[4].Roundness = 3, r[4].SneiderIndex = 6;
    // 105: codes past their letter lists
    r[5] = rec(0, 0, {0, 0, 0}, {0, 0, 0}, 0, {0, 0, 0, 0});
    r[5].PercentPorosity = 32, r[5].GrainSize = 31, r[5].Sorting = 4, r[5].Roundness = 5,
    r[5].SneiderIndex = 13;
    // 106: bit sets past the classes, negative text numbers
    r[6] = rec(0, 0, {0, 0, 0}, {0, 0, 0}, -1, {-2, 0, 0, 0});
    r[6].PercentPorosity = 33, r[6].GrainSize = 65, r[6].SneiderIndex = 8;
    // 107: a description number past the end of the file
    r[7] = rec(0, 0, {0, 0, 0}, {0, 0, 0}, 5, {1, 0, 0, 0});
    return r;
}

// Writes description record n, with InUse set to -1. Depth records refer to these numbers through
// LithoTextRecNo, so only 1 to 3 exist and record 107's number 5 has no text.
void writeLitho(const fs::path& file, std::int64_t n, const std::string& text) {
    LithoTextRecord r;
    r.InUse = -1;
    r.Text.set(text);
    writeLithoText(file, n, r);
}

// Same as writeLitho for the engineering text file. Depth records refer to these numbers through
// EngTextRecNo.
void writeEng(const fs::path& file, std::int64_t n, const std::string& text) {
    EngTextRecord r;
    r.InUse = -1;
    r.Text.set(text);
    writeEngText(file, n, r);
}

// Each inner list is one depth step, and resize pads it with N or cuts it to ten samples. For
// example, {7.25f} becomes 7.25 followed by nine N, and {} becomes ten N. The steps are then laid
// end to end.
std::vector<float> steps(std::initializer_list<std::vector<float>> s) {
    std::vector<float> all;
    for (const auto& step : s) {
        std::vector<float> ten = step;
        ten.resize(10, N);
        all.insert(all.end(), ten.begin(), ten.end());
    }
    return all;
}

} // namespace

fs::path writeDbFixtureWell(const fs::path& dir) {
    const fs::path wellDir = dir / "Fixture";
    fs::create_directories(wellDir);
    const WellPaths p = wellPathsFor(wellDir);
    fileio::writeWhole(p.header, fixtureHeader().encode());
    HeaderExtension x;
    x.AfeNumber.set("AFE-2026-017");
    x.MudCompany.set("Newpark Drilling Fluids");
    x.SurfaceCoordsMore[0].set("Slot 3 of pad 4-12");
    fileio::writeWhole(extensionPath(p.header), x.encode());

    std::vector<DepthRecord> records = fixtureRecords();
    // Records are encoded back to back, kSize bytes each, into one buffer that is written as a
    // whole file.
    Bytes raw(records.size() * DepthRecord::kSize);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].encode(raw.data() + i * DepthRecord::kSize);
    std::fill(raw.begin(), raw.begin() + DepthRecord::kSize, 0); // the first step was never written
    fileio::writeWhole(p.data, raw);

    const fs::path ltxt = withSuffix(p.data, ".ltxt"), etxt = withSuffix(p.data, ".etxt");
    writeLitho(ltxt, 1, "SS: lt gy, f-m gr, O'Brien \"clean\" sd");
    // This text holds CR LF, a tab, a byte above 127 and a trailing blank, which the quoting rules
    // must drop or trim.
    writeLitho(ltxt, 2, ".Xdol: brn\r\nvuggy\tporous caf\xE9 ");
    writeLitho(ltxt, 3, "shale <grey> & black \\ end\\");
    writeEng(etxt, 1, ".LTrip gas 25 u");
    writeEng(etxt, 2, ".RConn gas 3 u");
    writeEng(etxt, 3, "No prefix text");
    writeEng(etxt, 4, ".L<BG> & 'low'");

    // Eight log-type slots exist and four are named. .TVD gets a definition but no samples file.
    writeLogTypes(withSuffix(p.data, ".LogTypes"), {".GAS", ".ROP", ".GAMMA", ".TVD", "", "", "", ""});
    CurveDefinitions defs{};
    const char* labels[][2] = {{"GAS", "units"}, {"ROP", "min/m"}, {"GAMMA", "API"}, {"TVD", "m"}};
    for (int i = 0; i < 4; ++i) {
        defs[i].Label.set(labels[i][0]);
        defs[i].CurveUnits.set(labels[i][1]);
    }
    writeCurveDefinitions(withSuffix(p.data, ".Curves"), defs);

    // The GAS samples cover all eight steps. They include negatives, a fraction, a value too large
    // for two decimals' worth of precision, and whole steps of -1000 and of 0.
    writeCurveSamples(withSuffix(p.data, ".GAS"), 0,
                      steps({{},
                             {1, 2, 12.375f, 3},
                             {-5, -0.125f},
                             {0.5f},
                             {12345678.0f, 1},
                             {1500, 20},
                             {-1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000},
                             {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
    // Three steps only: the rest of the well has no rate of penetration.
    writeCurveSamples(withSuffix(p.data, ".ROP"), 0, steps({{7.25f}, {3, 2}, {0.1f}}));
    // GAMMA holds 80 samples, eight steps times ten, all 50.0. dbFixtureTicks leaves this slot
    // unticked.
    writeCurveSamples(withSuffix(p.data, ".GAMMA"), 0, std::vector<float>(80, 50.0f));

    // Core 1: 102 to 103 m in 0.2 m steps.
    WellHeader core;
    core.TopDepth = 102;
    core.BottomDepth = 103;
    core.DisplayScale = 240;
    core.Units.set("meter");
    // Core log 1 runs from 102 to 103 m. In 0.2 m steps that gives (103 - 102) / 0.2 + 1 = 6
    // records, matching coreRecords and the six sample steps below.
    const WellPaths c = wellPathsFor(wellDir, LogKind::Core, 1);
    fileio::writeWhole(c.header, core.encode());
    std::vector<DepthRecord> coreRecords(6);
    // Only the second core record carries lithology codes and description 1. The other five stay
    // default.
    coreRecords[1] = rec(3, 3, {0, 0, 0}, {0, 0, 0}, 1, {0, 0, 0, 0});
    writeDepthRecords(c.data, 1, coreRecords);
    writeLitho(withSuffix(c.data, ".ltxt"), 1, "Core: sst, bleeding oil");
    writeCurveSamples(withSuffix(c.data, ".GAS"), 0, steps({{1}, {2}, {3}, {4}, {5}, {6.5f}}));
    return wellDir;
}

Status openDbFixtureWell(const fs::path& wellDir, WellSession& session) {
    const WellPaths p = wellPathsFor(wellDir);
    // Resetting the session first means nothing from an earlier well survives in the fields that
    // loadWellFiles does not set.
    session = WellSession{};
    session.dataPath = p.data;
    session.headerPath = p.header;
    return loadWellFiles(session);
}

} // namespace zel::testing

namespace zel::testing {

// A failed read also returns an empty string, so an unreadable file looks the same as an empty
// one.
std::string readFileBytes(const std::filesystem::path& file) {
    Bytes b;
    if (!fileio::readWhole(file, b))
        return {};
    return std::string(b.begin(), b.end());
}

std::string expectedOutput(const std::string& name) {
    return readFileBytes(std::filesystem::path(ZEL_SOURCE_DIR) / "export/tests/db/expected" / name);
}

std::string firstDifference(const std::string& actual, const std::string& expected) {
    if (actual == expected)
        return {};
    // Lines are split on CR LF only, so a bare LF stays inside a line. A last piece without CR LF
    // gets the "<no CR LF>" marker, so a missing final line end shows up as a line difference. For
    // example, "a\r\nb" splits into "a" and "b<no CR LF>".
    auto lines = [](const std::string& s) {
        std::vector<std::string> v;
        std::size_t at = 0;
        while (at < s.size()) {
            std::size_t e = s.find("\r\n", at);
            if (e == std::string::npos) {
                v.push_back(s.substr(at) + "<no CR LF>");
                break;
            }
            v.push_back(s.substr(at, e - at));
            at = e + 2;
        }
        return v;
    };
    auto a = lines(actual), e = lines(expected);
    // The loop runs to the longer list, and a side that has run out shows as "<missing>". Line
    // numbers in the message are 1-based.
    for (std::size_t i = 0; i < std::max(a.size(), e.size()); ++i) {
        std::string la = i < a.size() ? a[i] : "<missing>", le = i < e.size() ? e[i] : "<missing>";
        if (la != le)
            return "line " + std::to_string(i + 1) + "\n  actual:   [" + la + "]\n  expected: [" + le + "]";
    }
    return "the texts differ in their line ends";
}

} // namespace zel::testing
