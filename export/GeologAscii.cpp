#include "export/GeologAscii.h"

#include <array>
#include <vector>

#include "export/ExportShared.h"
#include "export/LasText.h"
#include "export/PpdmExport.h"
#include "export/PrintZones.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/TextRecords.h"
#include "wellstore/WellPaths.h"
#include "wellstore/WellSession.h"

namespace zel {
namespace {

const char* const kRockTypes[39] = {"",    "BR", "CG",   "SS",   "ST",  "SH",  "SH", "SH", "SH", "SH",
                                    "C",   "C",  "B",    "CH",   "CH",  "M",   "M",  "LS", "LS", "DOL",
                                    "DOL", "SD", "ANHY", "ANHY", "GYP", "HAL", "CO", "CO", "X",  "X",
                                    "VR",  "VR", "NS",   "NS",   "NS",  "C",   "SH", "SH", "C"};

Status rockType(int lith, std::string& out) {
    if (lith < 0 || lith > 38)
        return Status::corruption("Lithology code " + std::to_string(lith) + " has no rock type");
    out = kRockTypes[lith];
    return Status::success();
}

// A PPDM code of a record's property, or why the code has none.
Status tableCode(std::optional<std::string> (*lookup)(int), int code, std::string& out) {
    std::optional<std::string> c = lookup(code);
    if (!c)
        return Status::corruption("code " + std::to_string(code) + " is unknown");
    out = std::move(*c);
    return Status::success();
}

std::string depth(float d) {
    return formatPicture(d, "#####.00");
}

struct Sets {
    AnsiTextFile access, gas, lith, rop, eng, litho, xtra;
};

} // namespace

std::string GeologText(std::string_view text) {
    return FlattenQuotes(text);
}

std::optional<std::string> geologRockType(int lith) {
    if (lith < 0 || lith > 38)
        return std::nullopt;
    return kRockTypes[lith];
}

std::string StripLeadingMarks(std::string_view text) {
    std::size_t first = text.find_first_not_of("[]0123456789.- ");
    std::string_view rest = first == std::string_view::npos ? std::string_view() : text.substr(first, 512);
    return FlattenText(rest);
}

std::string clsExportGeologASCII::dumpFile(const WellHeader& h, const std::string& dataPath,
                                           float step) const {
    Sets sets;
    // Row r of every set lies at top + r x step; the rows are counted once, never summed toward the end.
    const std::int64_t rows = depthRows(h.TopDepth, h.BottomDepth, step);
    auto depthOf = [&](std::int64_t r) {
        return static_cast<float>(depthForRecord(r + 1, h.TopDepth, step));
    };
    std::vector<std::pair<float, DepthRecord>> records;
    Status recordsRead;
    {
        RecordBlocks blocks(dataPath);
        for (std::int64_t r = 0; r < rows; ++r) {
            DepthRecord rec;
            if (recordsRead = blocks.get(r, rec); !recordsRead)
                break;
            records.emplace_back(depthOf(r), rec);
        }
    }

    // 1. Accessory runs. An unreadable data file or a code outside its table ends the set; its
    // lines so far go into the dump file.
    AnsiTextFile& acc = sets.access;
    for (const char* l : {"*CONSTANTS", "SET = LITH_ACCESSORY", "*NAMES"})
        acc.line(l);
    acc.line("DEPTH_FROM        " + units + " Real");
    acc.line("DEPTH_TO          " + units + " Real");
    acc.line("ACCESSORY         text   Alpha*12");
    acc.line("ACCESSORY_PERCENT DECMAL Real");
    acc.line("*DATA");
    auto accessoryRuns = [&]() -> Status {
        if (!recordsRead)
            return recordsRead;
        return forEachComponentRun(records, step, [&](const ComponentRun& run) {
            const std::string& comp = ppdmTables().component[static_cast<std::size_t>(run.code)];
            acc.line(depth(run.start) + " " + depth(run.end) + "  '" + comp.substr(0, comp.size() - 1) +
                     "'  " + formatPicture(run.percent, "###.00"));
            return Status::success();
        });
    };
    (void)accessoryRuns();

    // 2 and 4. Gas and rate of penetration, when their curve files exist.
    auto curveSet = [&](AnsiTextFile& out, const char* ext, const char* set, const char* nameLine) {
        std::filesystem::path file = findWithSuffix(dataPath, ext);
        if (!fileio::exists(file))
            return;
        for (const char* l : {"*CONSTANTS", set, "*NAMES"})
            out.line(l);
        out.line("DEPTH                " + units + "   Real");
        out.line(nameLine);
        out.line("*DATA");
        CurveBlocks samples(file);
        for (std::int64_t k = 0; k < rows; ++k)
            out.line(depth(depthOf(k)) + "  " + formatPicture(maxSample(samples.step(k), 0, 10), "####.00"));
    };
    curveSet(sets.gas, ".GAS", "SET = MUD_LOG", "GAS                  Units    Real");

    // 3. Lithology, two lines a record; a line with a code outside its table is left out.
    AnsiTextFile& lith = sets.lith;
    for (const char* l : {"*CONSTANTS", "SET = LITH", "*NAMES"})
        lith.line(l);
    lith.line("DEPTH_FROM      " + units + "  Real");
    lith.line("DEPTH_TO        " + units + "  Real");
    for (const char* l : {"ROCK_TYPE       Text    ALPHA*12", "GRAIN_SIZE      DECMAL  Real",
                          "ROUNDNESS       Text    Alpha*5", "SORTING         Text    Alpha*5",
                          "OILSTAIN        Text    Alpha*5", "POROS_GRADE     DECMAL  Real",
                          "POROS_TYPE      Text    Alpha*12", "*DATA"})
        lith.line(l);
    auto quoted = [](int code, const std::string& c) {
        return code == 0 ? std::string(" '' ") : "'" + c + "'  ";
    };
    // The line of a half, or why its codes have none.
    auto lithLine = [&](float d, const DepthRecord& rec, int half, std::string& line) -> Status {
        std::string rock, oilStain, porosityType;
        if (Status s = rockType(half == 0 ? rec.LithUpper : rec.LithLower, rock); !s)
            return s;
        if (Status s = tableCode(ppdmOilStain, rec.OilStain, oilStain); !s)
            return s;
        if (Status s = tableCode(ppdmPorosityType, rec.PorosityType, porosityType); !s)
            return s;
        line = depth(d + static_cast<float>(half) * step / 2) + "  " +
               depth(d + static_cast<float>(half + 1) * step / 2) + "  ";
        line += "'" + rock + "'  ";
        std::string gs = ppdmGrainSize(rec.GrainSize);
        line += gs.empty() ? "-  " : gs + "  ";
        line += quoted(rec.Roundness, ppdmRoundness(rec.Roundness));
        line += quoted(rec.Sorting, ppdmSorting(rec.Sorting));
        line += quoted(rec.OilStain, oilStain);
        std::string po = ppdmPorosity(rec.PercentPorosity);
        line += po.empty() ? " - " : po + "  ";
        line += quoted(rec.PorosityType, porosityType);
        return Status::success();
    };
    for (const auto& [d, rec] : records) {
        for (int half = 0; half < 2; ++half) {
            // A line with a code outside its table is left out; the set goes on.
            if (std::string line; lithLine(d, rec, half, line))
                lith.line(line);
        }
    }

    curveSet(sets.rop, ".ROP", "SET = LITH_ROP", "ROP                  Min      Real");

    // 5. Comment sets.
    AnsiTextFile& eng = sets.eng;
    for (const char* l : {"*CONSTANTS", "SET = DRILL_COMMENTS", "*NAMES"})
        eng.line(l);
    eng.line("DEPTH             " + units + " Real");
    eng.line("DRILL_TEXT        text   Alpha*100");
    eng.line("*DATA");
    AnsiTextFile& litho = sets.litho;
    for (const char* l : {"*CONSTANTS", "SET = LITH_COMMENTS", "*NAMES"})
        litho.line(l);
    litho.line("DEPTH_FROM          " + units + " Real");
    litho.line("DEPTH_TO            " + units + " Real");
    litho.line("LITH_COMMENTS       text   Alpha*600");
    litho.line("*DATA");
    AnsiTextFile& xtra = sets.xtra;
    for (const char* l : {"*CONSTANTS", "SET = EXTRA_COMMENTS", "*NAMES"})
        xtra.line(l);
    xtra.line("DEPTH           " + units + " Real");
    xtra.line("EXTRA_COMMENTS  text   Alpha*300");
    xtra.line("*DATA");
    const std::filesystem::path etxt = withSuffix(dataPath, ".etxt"), ltxt = withSuffix(dataPath, ".ltxt");
    // An unreadable text record ends the comment sets.
    auto commentLines = [&]() -> Status {
        for (const auto& [d, rec] : records) {
            for (std::int16_t m : rec.EngTextRecNo) {
                if (m <= 0)
                    continue;
                EngTextRecord r;
                if (Status s = readEngText(etxt, m, r); !s)
                    return s;
                eng.line(depth(d) + "  '" + GeologText(r.Text.rawView()) + "' ");
            }
            if (rec.LithoTextRecNo > 0) {
                LithoTextRecord r;
                if (Status s = readLithoText(ltxt, rec.LithoTextRecNo, r); !s)
                    return s;
                litho.line(depth(r.IntervalTop) + "  " + depth(r.IntervalBottom) + "  '" +
                           StripLeadingMarks(r.Text.rawView()) + "'  ");
            }
        }
        return Status::success();
    };
    (void)commentLines();

    AnsiTextFile dump;
    dump.line("*HEADER GEOLOG LOG GEOLOG DUMP FILE");
    dump.line("*CONSTANTS");
    dump.line("HOLE = " + ComposeLocation(h));
    dump.line("PROJECT = OPERATIONS");
    dump.line("UWI =" + CleanText(h.Uwi.rawView()));
    std::string text = dump.data();
    for (const AnsiTextFile* set :
         {&sets.access, &sets.gas, &sets.lith, &sets.rop, &sets.eng, &sets.litho, &sets.xtra})
        text += set->data();
    return text;
}

Status clsExportGeologASCII::ExportWell(const std::string& dataPath) {
    std::vector<ExportLog> logs;
    if (Status s = exportLogs(dataPath, logs); !s)
        return s;
    for (ExportLog& log : logs) {
        if (log.core > 0)
            log.header.Uwi.set(UWI);
        const std::string data = log.dataPath.string();
        std::string text = dumpFile(log.header, data, StepForUnits(log.header, data));
        std::filesystem::path out = Drive / (log.dataPath.filename().string() + ".GASC");
        if (Status s =
                fileio::writeWhole(out, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
            !s)
            return s;
    }
    return Status::success();
}

} // namespace zel
