/*
 * Builds the hand-made fixture well that the export tests compare against checked-in output, and
 * provides the helpers that find those expected files, read a file whole and report where two
 * texts first part. writeFixtureWell makes the well folder through currentFileSystem and fills it
 * with the header and its extension, five depth records, their lithology and engineering texts,
 * three curve sample files, the log-type list, the curve definitions and a scale table. It then
 * opens the result with loadWellFiles, so the returned session holds exactly what was written.
 * readText and firstDifference turn a failed comparison into a message that names the line and
 * column.
 */
#include "export/tests/las/FixtureWell.h"

#include <sstream>
#include <vector>

#include "wellstore/CurveDefinition.h"
#include "wellstore/CurveFile.h"
#include "wellstore/CurveSlotFiles.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/ScaleTable.h"
#include "wellstore/TextRecords.h"
#include "wellstore/WellPaths.h"

namespace zel::testing {
namespace {

// Packs one DepthRecord from plain ints so that each fixture row fits on one line. The arguments
// are, in order: upper and lower lithology, three upper and three lower symbols, the lithology
// text number, four engineering text numbers, oil stain, porosity percent, porosity type, grain
// size, sorting, roundness and Sneider index. Every value is narrowed by static_cast with no range
// check.
DepthRecord rec(int lu, int ll, std::array<int, 3> su, std::array<int, 3> sl, int litho,
                std::array<int, 4> eng, int oil, int pct, int ptype, int grain, int sort, int round,
                int sneider) {
    DepthRecord r;
    r.LithUpper = static_cast<std::uint8_t>(lu);
    r.LithLower = static_cast<std::uint8_t>(ll);
    for (int i = 0; i < 3; ++i) {
        r.SymbolsUpper[i] = static_cast<std::uint8_t>(su[i]);
        r.SymbolsLower[i] = static_cast<std::uint8_t>(sl[i]);
    }
    r.LithoTextRecNo = static_cast<std::int16_t>(litho);
    for (int i = 0; i < 4; ++i)
        r.EngTextRecNo[i] = static_cast<std::int16_t>(eng[i]);
    r.OilStain = static_cast<std::uint8_t>(oil);
    r.PercentPorosity = static_cast<std::uint8_t>(pct);
    r.PorosityType = static_cast<std::uint8_t>(ptype);
    r.GrainSize = static_cast<std::uint8_t>(grain);
    r.Sorting = static_cast<std::uint8_t>(sort);
    r.Roundness = static_cast<std::uint8_t>(round);
    r.SneiderIndex = static_cast<std::uint8_t>(sneider);
    return r;
}

} // namespace

WellSession writeFixtureWell(const std::filesystem::path& dir) {
    std::filesystem::path wellDir = dir / "FIXTURE";
    // The folder must exist before the header and data files are written into it; under an
    // in-memory layer it is created in memory.
    currentFileSystem().createDirectories(wellDir);
    // Every side file below is named from p.data by withSuffix, so the whole well stays inside
    // wellDir.
    WellPaths p = wellPathsFor(wellDir);

    WellHeader h;
    h.Company.set("Prairie Rock Ltd.");
    h.WellName.set("Fixture 7-12");
    h.Field.set("Leduc");
    h.ProvState.set("Alberta");
    h.ConsultingFirm.set("Rockside Geo");
    h.SpudDate.set("01/03/2024  07:15 hrs");
    h.TdDate.set("14/03/2024  18:30 hrs");
    h.License.set("0456789");
    h.Uwi.set("100/07-12 047-25W4/");
    h.NtsLocation[0].set("00");
    const char* dls[7] = {"0", "10", "07", "12", "047", "25", "4"};
    for (int i = 0; i < 7; ++i)
        h.DlsLocation[static_cast<std::size_t>(i)].set(dls[i]);
    h.ElevGL.set("725.3");
    h.ElevKB.set("730.1");
    h.TotalDepthSamples[0].set("1004");
    h.SurfaceCoords.set("520 m S of N line");
    // Five records from 1000 to 1004 give one record per metre.
    h.TopDepth = 1000;
    h.BottomDepth = 1004;
    h.DisplayScale = 240;
    h.Units.set("meter");
    h.Cores[0].From.set("1001.5");
    h.Cores[0].To.set("1003");
    // The extension is written beside the header under extensionPath. GeologDatTest removes it to
    // check that a missing extension leaves the surface coordinates' continuation blank.
    fileio::writeWhole(p.header, h.encode());
    HeaderExtension x;
    x.SurfaceCoordsMore[0].set("; 300 m E");
    fileio::writeWhole(extensionPath(p.header), x.encode());

    std::vector<DepthRecord> records = {
        rec(3, 3, {16, 0, 0}, {16, 0, 0}, 1, {1, 0, 0, 0}, 4, 8, 2, 4, 1, 2, 7),
        rec(3, 5, {16, 104, 0}, {16, 16, 0}, 0, {2, 3, 0, 0}, 0, 1, 0, 64, 0, 0, 0),
        rec(5, 0, {0, 0, 0}, {51, 62, 0}, 2, {0, 0, 0, 0}, 1, 32, 9, 0, 3, 4, 13),
        rec(0, 0, {0, 0, 0}, {0, 0, 0}, 0, {0, 0, 0, 0}, 2, 0, 0, 32, 2, 1, 1),
        rec(17, 18, {7, 0, 0}, {127, 0, 0}, 0, {0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 0),
    };
    writeDepthRecords(p.data, 1, records);

    // Lithology texts are stored under numbers 1 and 2 and engineering texts under 1 to 3, the
    // numbers that the rows' LithoTextRecNo and EngTextRecNo refer to.
    LithoTextRecord l1;
    l1.InUse = -1;
    l1.IntervalTop = 1000;
    l1.IntervalBottom = 1001;
    // A bracketed depth prefix, a CRLF break and double quotes exercise the writers' text rules;
    // GeologAsciiTest.TextRules shows the same shapes.
    l1.Text.set("[1000-1001] Sandstone, fine\r\ngrained \"clean\"");
    writeLithoText(withSuffix(p.data, ".ltxt"), 1, l1);
    LithoTextRecord l2;
    l2.InUse = -1;
    l2.IntervalTop = 1002;
    l2.IntervalBottom = 1003;
    l2.Text.set("1002.5 Shale grey, fissile caf\xE9");
    writeLithoText(withSuffix(p.data, ".ltxt"), 2, l2);
    // The first two texts start with a dot and a letter, which DatText drops (".LTrip" becomes
    // "Trip"); the third text splits across a CRLF.
    const char* eng[3] = {".LTrip at 1000 m", ".RMud \"heavy\"", "Gas peak\r\nflow"};
    for (int i = 0; i < 3; ++i) {
        EngTextRecord e;
        e.InUse = -1;
        e.Text.set(eng[i]);
        writeEngText(withSuffix(p.data, ".etxt"), i + 1, e);
    }

    // Fifty gas samples for five one-metre records give ten per record, so each row of ten is one
    // record: the first record is all N, and later rows hold negatives and values such as 12.375
    // that must round.
    const float N = kNoSample;
    std::vector<float> gas = {N,       N,      N,    N,    N,     N,       N,    N,    N,     N,
                              12.375f, 3,      4,    5,    6,     1,       2,    0.5f, 0.25f, 0.125f,
                              -0.125f, -0.5f,  N,    -3,   -0.2f, -0.125f, N,    N,    N,     N,
                              0.5f,    0.5f,   0.5f, 0.5f, 0.5f,  0.5f,    0.5f, 0.5f, 0.5f,  0.5f,
                              100,     250.5f, 7,    7,    7,     9.999f,  1,    1,    1,     1};
    writeCurveSamples(withSuffix(p.data, ".GAS"), 0, gas);
    // The ROP file is shorter than the range: records 3 and 4 have no samples.
    std::vector<float> rop = {2.5f,   2.5f,   2.5f,   2.5f,   2.5f,   2.5f,   2.5f,   2.5f,   2.5f,   2.5f,
                              1,      2,      3,      4,      5,      6,      7,      8,      9,      10,
                              0.004f, 0.004f, 0.004f, 0.004f, 0.004f, 0.004f, 0.004f, 0.004f, 0.004f, 0.004f};
    writeCurveSamples(withSuffix(p.data, ".ROP"), 0, rop);
    writeCurveSamples(withSuffix(p.data, ".GAMMA"), 0, std::vector<float>(50, 80.0f));

    // The three curve files take slots 1 to 3 and the other five slots stay empty, which matches
    // the eight entries of CurveTicks.
    writeLogTypes(withSuffix(p.data, ".LogTypes"), {".GAS", ".ROP", ".GAMMA", "", "", "", "", ""});
    CurveDefinitions defs{};
    defs[0].Label.set("GAS");
    defs[0].CurveUnits.set("units");
    defs[1].Label.set("ROP");
    defs[1].CurveUnits.set("min/m");
    defs[2].Label.set("GR");
    defs[2].CurveUnits.set("API");
    writeCurveDefinitions(withSuffix(p.data, ".Curves"), defs);
    ScaleTable scales;
    // Every cell is blanked first, so only the nine cells set below carry text; 1003.05 starts off
    // the one-metre grid.
    for (auto& c : scales.cells)
        c.set("");
    scales.at(ScaleTable::Start, 1, 1).set("1000");
    scales.at(ScaleTable::Stop, 1, 1).set("1002");
    scales.at(ScaleTable::Range, 1, 1).set("0-100");
    scales.at(ScaleTable::Start, 2, 1).set("1003.05");
    scales.at(ScaleTable::Stop, 2, 1).set("1004");
    scales.at(ScaleTable::Range, 2, 1).set("0-500");
    scales.at(ScaleTable::Start, 1, 2).set("1000");
    scales.at(ScaleTable::Range, 1, 2).set("0-20");
    writeScaleTable(withSuffix(p.data, ".scales"), scales);

    // The session is opened from the written paths because the tests read parsed fields from it,
    // such as s.header.Uwi.
    WellSession s;
    s.dataPath = p.data;
    s.headerPath = p.header;
    loadWellFiles(s);
    return s;
}

std::filesystem::path fixtureExpected(const std::string& name) {
    // The path is rooted at ZEL_SOURCE_DIR, so the checked-in files are found whatever the working
    // directory.
    return std::filesystem::path(ZEL_SOURCE_DIR) / "export" / "tests" / "fixtures" / "las" / name;
}

std::string readText(const std::filesystem::path& p) {
    Bytes b;
    // A missing file yields a marker naming the path rather than an empty string, so it cannot
    // pass as equal to an empty output.
    if (!fileio::readWhole(p, b))
        return "<missing " + p.string() + ">";
    return std::string(b.begin(), b.end());
}

std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::size_t line = 1, start = 0;
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        if (i >= expected.size() || i >= actual.size() || expected[i] != actual[i]) {
            auto lineOf = [&](const std::string& s) {
                std::size_t e = s.find('\n', start);
                // start is set only just past a newline both texts share, so it never passes
                // either length and substr cannot throw.
                return s.substr(start, e == std::string::npos ? std::string::npos : e - start + 1);
            };
            std::ostringstream o;
            o << "line " << line << " column " << (i - start + 1) << "\n expected: [" << lineOf(expected)
              << "]\n actual:   [" << lineOf(actual) << "]";
            return o.str();
        }
        // Here both texts have index i and agree up to it, so checking expected alone tracks the
        // lines of both.
        if (expected[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    return {};
}

} // namespace zel::testing
