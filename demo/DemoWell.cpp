/*
 * Writes a complete synthetic horizontal well into a folder. The files are the header and its
 * extension, the log types, curve definitions, custom colours, scale table, depth records with
 * lithology and text records, and one sample file per curve. A true-vertical-depth profile and a
 * layered lithology drive both the depth records and the readings. A fixed-seed generator makes
 * every run produce identical files. The first failing write returns its Status.
 */
#include "demo/DemoWell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "wellstore/CurveDefinition.h"
#include "wellstore/CurveFile.h"
#include "wellstore/CurveSlotFiles.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/ScaleTable.h"
#include "wellstore/TextRecords.h"
#include "wellstore/WellHeader.h"
#include "wellstore/WellPaths.h"

namespace zel {
namespace {

// Depth step k lies at kTop + k * kStep, so the bottom depth is kTop + (steps - 1) * kStep.
constexpr double kTop = 1000;     // metres
constexpr double kStep = 2;       // metres at 1:600
// Between these two measured depths the hole turns from vertical to horizontal.
constexpr double kKickOff = 1400; // start of the build-up (measured depth)
constexpr double kLanding = 2250; // end of the build-up
constexpr double kLandingTvd = 1920;

// A small deterministic generator so the demo well is the same on every machine.
struct Lcg {
    // The seed is fixed, so every run yields the same sequence.
    std::uint32_t s = 20261213;
    double next() {
        // Unsigned arithmetic wraps modulo 2^32. The top 24 bits are divided by 2^24, giving a
        // value in [0, 1).
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0;
    }
};

// Above the kick-off, TVD equals MD. On the arc, r cancels out, leaving 1400 + 520 * sin(angle).
// The angle reaches pi/2 at md 2250, because 850 / (1700 / pi) = pi/2, which gives 1920 and meets
// the lateral branch there. Along the lateral, TVD rises 0.012 m per metre plus a wave of up to 6
// m.
double tvdAt(double md) {
    if (md <= kKickOff)
        return md;
    if (md >= kLanding)
        return kLandingTvd + (md - kLanding) * 0.012 + 6 * std::sin((md - kLanding) / 260);
    // A circular arc from vertical to horizontal.
    double r = (kLanding - kKickOff) * 2 / M_PI;
    double angle = (md - kKickOff) / r;
    return kKickOff + r * std::sin(angle) * (kLandingTvd - kKickOff) / r;
}

// %g keeps six significant digits, so 1098 prints as "1098".
std::string fmt(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

// Entries that depend on the well's length take the bottom depth, so the header matches the
// generated interval; every other entry is fixed.
WellHeader demoHeader(double bottom) {
    WellHeader h;
    h.Company.set("Prairie Ridge Energy Ltd.");
    h.WellName.set("PRE HZ Leduc 4-12-48-3W5");
    h.Region.set("AB");
    const char* dls[] = {"00", "1", "04", "12", "048", "03", "5"};
    for (int i = 0; i < 7; ++i)
        h.DlsLocation[i].set(dls[i]);
    h.NtsLocation[0].set("00");
    h.LocationText.set("Surface 4-12-48-3W5, bottom hole 13-14-48-3W5");
    h.WellType.set("Development");
    h.Field.set("Pembina");
    h.ProvState.set("Alberta");
    h.Uwi.set("100/04-12-048-03W5/");
    h.License.set("0498761");
    h.Country.set("Canada");
    h.ElevKB.set("887.4");
    h.KbToCasing.set("4.1");
    h.ElevGL.set("883.3");
    h.ElevRT.set("887.4");
    h.TopGasData[0].set("1000");
    h.TopGasData[1].set("1000");
    h.TopSamples[0].set("1000");
    h.TopSamples[1].set("1000");
    h.ConsultingFirm.set("Foothills Wellsite Geology Inc.");
    h.Personnel[1].Name.set("J. Moreau");
    h.Personnel[1].FromDate.set("02/03/26");
    h.Personnel[1].ToDate.set("19/03/26");
    h.Personnel[1].Flag = -1;
    h.OneGeologist = -1;
    h.Remarks.set("Samples caught every 5 m in the lateral");
    h.SpudDate.set("02/03/2026  06:30 hrs");
    h.TdDate.set("18/03/2026  22:15 hrs");
    h.SurfaceCoords.set("N 52.1234 W 114.3456");
    h.BottomHoleCoords.set("N 52.1301 W 114.3862");
    h.ServiceDates[0].set(" 2/ 3/2026");
    h.ServiceDates[2].set("19/ 3/2026");
    const char* samples[] = {"1000", "2250", "", "2250", "", "", "10", "5", ""};
    for (int i = 0; i < 9; ++i)
        h.SampleIntervals[i].set(i == 4 ? fmt(bottom) : samples[i]);
    h.MudRecords[0].set("Gel chem");
    h.MudRecords[1].set("1000");
    h.MudRecords[2].set("2250");
    h.MudRecords[3].set("Invert");
    h.MudRecords[4].set("2250");
    h.MudRecords[5].set(fmt(bottom));
    h.SampleQuality[0].set("1000");
    h.SampleQuality[1].set(fmt(bottom));
    h.SampleQuality[2].set("Good");
    h.TotalDepthSamples[0].set(fmt(bottom));
    h.TotalDepthSamples[1].set("1951");
    h.TotalDepthLogs[0].set(fmt(bottom));
    h.TotalDepthLogs[1].set("1951");
    h.GasDataIntervals[0].set("1000");
    h.GasDataIntervals[3].set(fmt(bottom));
    h.Formation.set("Cardium");
    const char* holes[] = {"311", "0", "600", "222", "600", "2250", "156", "2250", ""};
    for (int i = 0; i < 9; ++i)
        h.HoleSizes[i].set(i == 8 ? fmt(bottom) : holes[i]);
    const char* casing[] = {"244.5", "0", "598", "177.8", "0", "2248"};
    for (int i = 0; i < 6; ++i)
        h.Casings[i].set(casing[i]);
    h.TopDepth = static_cast<float>(kTop);
    h.BottomDepth = static_cast<float>(bottom);
    h.DisplayScale = 600;
    h.Units.set("meter");
    h.LogRuns[0].Company.set("Schlumberger");
    h.LogRuns[0].IntervalFrom.set("600");
    h.LogRuns[0].IntervalTo.set("2250");
    h.LogRuns[0].LogSuite.set("GR-CNL-FDC-DIL");
    return h;
}

// Every curve gets linear scaling, line style 0, 4 points per step and plotting on. The caller
// supplies track, label, units, graph type and aggregation.
CurveDefinition def(std::int16_t track, const char* label, const char* units, std::int16_t graph,
                    std::int16_t aggregation) {
    CurveDefinition d;
    d.Track = track;
    d.Label.set(label);
    d.Linear = -1;
    d.CurveUnits.set(units);
    d.GraphType = graph;
    d.LineStyle = 0;
    d.PointsPerStep = 4;
    d.PlotCurve = -1;
    d.Aggregation = aggregation;
    return d;
}

// Lithology of the deep and shallow side by true vertical depth: a layer-cake section.
std::uint8_t lithologyAtTvd(double tvd) {
    struct Layer {
        double base;
        std::uint8_t code;
    };
    static const Layer layers[] = {{1150, 5}, {1230, 3},  {1300, 10}, {1420, 17}, {1500, 5},
                                   {1610, 4}, {1700, 19}, {1780, 6},  {1850, 3},  {1905, 5},
                                   {1935, 3}, {1950, 4},  {1965, 3},  {1e9, 6}};
    for (const auto& l : layers)
        if (tvd < l.base)
            return l.code;
    return 5;
}

} // namespace

Status writeDemoWell(const std::filesystem::path& dir, const DemoWellOptions& opt) {
    FileSystem& fs = currentFileSystem();
    if (Status s = fs.createDirectories(dir); !s)
        return s;
    fs.createDirectories(dir / "records");
    // Fewer than 50 steps becomes 50, giving a bottom of 1098. The curve count is held to 4..8.
    const int steps = std::max(opt.steps, 50);
    const int curves = std::clamp(opt.curves, 4, 8);
    const double bottom = kTop + (steps - 1) * kStep;
    WellPaths p = wellPathsFor(dir);

    WellHeader h = demoHeader(bottom);
    if (Status s = fileio::writeWhole(p.header, h.encode()); !s)
        return s;
    HeaderExtension x;
    x.AfeNumber.set("AFE-26-0142");
    x.MudCompany.set("Newpark Drilling Fluids");
    x.Comments[0].set("Lateral kept within the upper Cardium sand");
    x.Comments[1].set("Gas peaks at connections not reported");
    x.SurfaceCoordsMore[0].set("Lat/long NAD83");
    if (Status s = fileio::writeWhole(extensionPath(p.header), x.encode()); !s)
        return s;

    // The first four slots are fixed. Extra curves follow in the order of extra, and unused slots
    // stay empty strings.
    CurveExtensions ext = {".GAS", ".ROP", ".GAMMA", ".TVD", "", "", "", ""};
    const char* extra[] = {".SP", ".CNL", ".FDC", ".SONIC"};
    for (int i = 4; i < curves; ++i)
        ext[i] = extra[i - 4];
    if (Status s = writeLogTypes(withSuffix(p.data, ".LogTypes"), ext); !s)
        return s;

    CurveDefinitions defs{};
    defs[0] = def(1, "GAS", "units", -1, 1);
    defs[1] = def(2, "ROP", "min/m", -1, 2);
    defs[2] = def(2, "GR", "API", -1, 2);
    defs[3] = def(2, "TVD", "m", -1, 3);
    const char* extraLabels[] = {"SP", "CNL", "FDC", "DT"};
    for (int i = 4; i < curves; ++i)
        defs[i] = def(1, extraLabels[i - 4], "", 0, 2);
    if (Status s = writeCurveDefinitions(withSuffix(p.data, ".Curves"), defs); !s)
        return s;
    CustomColors colors = {0x0000FF, 0x000000, 0x008000, 0x800000, 0x808000, 0x800080, 0x008080, 0x404040};
    if (Status s = writeCustomColors(withSuffix(p.data, ".CustomColors"), colors); !s)
        return s;

    ScaleTable scales;
    // Sets the start, stop and range of one interval of one slot; slots and intervals are counted
    // from 1 here. For example, slot 1 (GAS) switches from range 0-100 to 0-500 at 2000.
    auto setInterval = [&](int slot, int interval, double from, double to, const std::string& range) {
        scales.at(ScaleTable::Start, interval, slot).set(fmt(from));
        scales.at(ScaleTable::Stop, interval, slot).set(fmt(to));
        scales.at(ScaleTable::Range, interval, slot).set(range);
    };
    setInterval(1, 1, kTop, 2000, "0-100");
    setInterval(1, 2, 2000, bottom, "0-500");
    setInterval(2, 1, kTop, bottom, "0-20");
    setInterval(3, 1, kTop, bottom, "0-150");
    setInterval(4, 1, kTop, 1500, "1500-1000");
    setInterval(4, 2, 1500, 2100, "1950-1450");
    setInterval(4, 3, 2100, bottom, "1990-1890");
    // Each extra slot gets a single interval over the whole well.
    for (int slot = 5; slot <= curves; ++slot)
        setInterval(slot, 1, kTop, bottom, "0-100");
    if (Status s = writeScaleTable(withSuffix(p.data, ".scales"), scales); !s)
        return s;

    Lcg rng;
    double gasLevel = 12, ropLevel = 9, gammaLevel = 105;
    // Each curve holds ten values per depth step, starting as kNoSample; the loop below fills
    // every one.
    std::vector<std::vector<float>> samples(
        static_cast<std::size_t>(curves),
        std::vector<float>(static_cast<std::size_t>(steps) * 10, kNoSample));
    std::vector<DepthRecord> records(static_cast<std::size_t>(steps));
    for (int k = 0; k < steps; ++k) {
        double md = kTop + k * kStep;
        double tvd = tvdAt(md);
        std::uint8_t litho = lithologyAtTvd(tvd);
        // Codes 3 and 4 count as sand for the readings and the rock properties.
        bool sand = litho == 3 || litho == 4;
        for (int j = 0; j < 10; ++j) {
            std::size_t i = static_cast<std::size_t>(k) * 10 + j;
            // Readings follow the rock with some lag and noise, as real detectors do.
            auto follow = [&](double& state, double target, double spread) {
                // Each sample moves the reading 8% of the way to its target and adds noise within
                // plus or minus half the spread. Gas at 12 heading for 60 gains about 3.84 per
                // sample. The stored level may go negative, but the recorded value is clamped at
                // 0.
                state += 0.08 * (target - state) + spread * (rng.next() - 0.5);
                return static_cast<float>(std::max(0.0, state));
            };
            // The gas target is 12 outside sand, 60 in sand, and 150 in sand past the landing
            // point.
            double gasTarget = (sand ? 60 : 12) + (md > kLanding && sand ? 90 : 0);
            // Random numbers are drawn in a fixed order: gas, ROP, gamma, then the extra curves.
            // Changing that order changes every later value.
            samples[0][i] = follow(gasLevel, gasTarget, 6);
            samples[1][i] = follow(ropLevel, sand ? 4 : 9, 0.8);
            samples[2][i] = follow(gammaLevel, sand ? 35 : 105, 5);
            // TVD is sampled at each tenth of a step (md + j * 0.2) and rounded to 0.01 m.
            samples[3][i] = static_cast<float>(std::round(tvdAt(md + j * kStep / 10) * 100) / 100);
            for (int c = 4; c < curves; ++c)
                samples[c][i] = static_cast<float>(30 + 40 * rng.next());
        }
        DepthRecord& r = records[static_cast<std::size_t>(k)];
        r.LithLower = litho;
        // The upper lithology is taken 8 m shallower in TVD.
        r.LithUpper = lithologyAtTvd(tvd - 8);
        // Properties change from bed to bed, not from step to step: describe runs of ten steps.
        const int bed = k / 10;
        // The different moduli scatter symbols at uneven spacings that rarely coincide.
        if (k % 13 == 3)
            r.SymbolsLower[0] = sand ? 3 : 7; // accessories
        if (k % 29 == 5)
            r.SymbolsUpper[0] = 50 + 2; // a stringer
        if (k % 41 == 9)
            r.SymbolsLower[1] = 100 + 4; // a fossil
        if (sand) {
            if (k % 5 == 0)
                r.OilStain = static_cast<std::uint8_t>(1 + bed % 4);
            if (k % 5 == 2)
                r.PorosityType = static_cast<std::uint8_t>(1 + bed % 9);
            r.PercentPorosity = static_cast<std::uint8_t>(bed % 3 == 0 ? 4 : bed % 3 == 1 ? 2 : 6);
            r.GrainSize = static_cast<std::uint8_t>(bed % 2 ? 8 : 12);
            r.Sorting = static_cast<std::uint8_t>(1 + bed % 3);
            r.Roundness = static_cast<std::uint8_t>(1 + bed % 4);
            if (k % 10 == 0)
                r.SneiderIndex = static_cast<std::uint8_t>(1 + bed % 10);
        } else if (litho == 17 || litho == 19) {
            r.PercentPorosity = 1;
            r.GrainSize = 32;
        }
        // Every 50th step gets "-" plus the whole metres of TVD, so tvd 1234.7 gives "-1234". The
        // 8-byte buffer holds up to six digits.
        if (k % 50 == 0) {
            char b[8];
            std::snprintf(b, sizeof b, "-%d", static_cast<int>(tvd));
            r.DepthText.set(b);
        }
        // These marks exist only when the well has enough steps to reach these indices.
        if (k == 620)
            r.TopMark.set("NF");
        if (k == 1380)
            r.TopMark.set("RF");
        if (k >= 900 && k < 906)
            r.TopMark.set(k == 900 ? "S37" : "S0A");
        if (k == 210 || k == 1150)
            r.BottomMark.set("M");
        if (k == 1700)
            r.BottomMark.set("P");
    }

    // Descriptions every 40 steps, engineering notes every 150.
    std::int16_t litho = 0, eng = 0;
    const char* sandText = "SS: lt gy-buff, f-m gr, sbrndd, mod srtd, calc cmt, tr glauc, gd intgran por, "
                           "even lt brn oil stn, bri yel fluor, fast strmg cut";
    const char* shaleText = "SH: dk gy-blk, sbfis, slty ip, carb, pyr, non calc";
    // Starting at step 20, every 40th step gets a description spanning ten steps. Step 20 covers
    // 1040 to 1060. Only code 3 receives the sand text; code 4 gets the shale text.
    for (int k = 20; k < steps; k += 40) {
        LithoTextRecord t;
        t.InUse = -1;
        t.FontSize = 8;
        t.Height = 1200;
        t.Width = 2200;
        t.IntervalTop = static_cast<float>(kTop + k * kStep);
        t.IntervalBottom = static_cast<float>(kTop + (k + 10) * kStep);
        t.LabelTop = 4200;
        bool sand = records[static_cast<std::size_t>(k)].LithLower == 3;
        t.Text.set(sand ? sandText : shaleText);
        if (Status s = writeLithoText(withSuffix(p.data, ".ltxt"), ++litho, t); !s)
            return s;
        // The depth record refers to the text record by number.
        records[static_cast<std::size_t>(k)].LithoTextRecNo = litho;
    }
    const char* notes[] = {".LTrip for bit #3 at ", ".RConnection gas 240 u at ", ".LCirculated samples at ",
                           ".RSurvey: inc 89.6 az 271 at "};
    // Starting at step 75, every 150th step gets a note. The label height cycles through 300, 800
    // and 1300, and the note text through four prefixes. Step 75 gives the first prefix, "1150 m"
    // and height 300.
    for (int k = 75; k < steps; k += 150) {
        EngTextRecord t;
        t.InUse = -1;
        t.FontSize = 8;
        t.Height = 400;
        t.Width = 2400;
        t.LabelTop = static_cast<float>(300 + (k / 150 % 3) * 500);
        t.Text.set(std::string(notes[(k / 150) % 4]) + fmt(kTop + k * kStep) + " m");
        if (Status s = writeEngText(withSuffix(p.data, ".etxt"), ++eng, t); !s)
            return s;
        records[static_cast<std::size_t>(k)].EngTextRecNo[0] = eng;
    }
    // Written only after the text loops, because those loops store the text record numbers in the
    // depth records. Writing starts at record 1.
    if (Status s = writeDepthRecords(p.data, 1, records); !s)
        return s;
    // Each curve file is emptied first, so after the write from position 0 it holds only these
    // samples.
    for (int c = 0; c < curves; ++c)
        if (Status s = fileio::writeWhole(withSuffix(p.data, ext[c]), Bytes{}); !s)
            return s;
    for (int c = 0; c < curves; ++c)
        if (Status s = writeCurveSamples(withSuffix(p.data, ext[c]), 0, samples[c]); !s)
            return s;
    return Status::success();
}

} // namespace zel
