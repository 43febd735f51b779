/*
 * Writes the Geolog ASCII dump of a well and of each of its cores. ExportWell lists the logs with
 * exportLogs, gives cores the member UWI and picks each log's step, then writeDump writes the sets
 * in a fixed order: accessories, gas, lithology, rate of penetration, drill and lith comments, and
 * an empty extra-comments set. Sets that read records each start their own RecordWalk, and the
 * code tables turn record codes into Geolog texts. The member units names the depth columns.
 */
#include "export/GeologAscii.h"

#include <array>
#include <vector>

#include "export/AnsiTextWriter.h"
#include "export/ExportShared.h"
#include "export/LasText.h"
#include "export/PpdmExport.h"
#include "export/TextLines.h"
#include "session/numbers/NumberForms.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/TextRecords.h"
#include "wellstore/WellPaths.h"
#include "wellstore/WellSession.h"

namespace zel {
namespace {

// Indexed by lithology code 0 to 38; code 0 maps to an empty text.
const char* const kRockTypes[39] = {"",    "BR", "CG",   "SS",   "ST",  "SH",  "SH", "SH", "SH", "SH",
                                    "C",   "C",  "B",    "CH",   "CH",  "M",   "M",  "LS", "LS", "DOL",
                                    "DOL", "SD", "ANHY", "ANHY", "GYP", "HAL", "CO", "CO", "X",  "X",
                                    "VR",  "VR", "NS",   "NS",   "NS",  "C",   "SH", "SH", "C"};

Status rockType(int lith, std::string& out) {
    // A code outside 0..38 drops the lithology line with a corruption status.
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
    // The dump's depth form, two decimals.
    return formatPicture(d, "#####.00");
}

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
    // Every leading mark character, blank included, is skipped; a text made only of them gives an
    // empty result, and substr keeps at most 512 characters after the marks.
    std::size_t first = text.find_first_not_of("[]0123456789.- ");
    std::string_view rest = first == std::string_view::npos ? std::string_view() : text.substr(first, 512);
    return FlattenText(rest);
}

Status clsExportGeologASCII::writeDump(AnsiTextWriter& out, const WellHeader& h, const std::string& dataPath,
                                       float step) const {
    // Each set's failure is discarded below, so the dump always returns success; a set that stops
    // early just ends short.
    out.line("*HEADER GEOLOG LOG GEOLOG DUMP FILE");
    out.line("*CONSTANTS");
    out.line("HOLE = " + ComposeLocation(h));
    out.line("PROJECT = OPERATIONS");
    out.line("UWI =" + CleanText(h.Uwi.rawView()));

    // Row r of every set lies at top + r x step; the rows are counted once, never summed toward
    // the end. Each set walks the records of the range on its own, from the first, and stops at
    // one that cannot be read.
    const std::int64_t rows = depthRows(h.TopDepth, h.BottomDepth, step);
    auto depthOf = [&](std::int64_t r) {
        // depthForRecord counts records from 1, so row r passes r + 1.
        return static_cast<float>(depthForRecord(r + 1, h.TopDepth, step));
    };
    // A fresh walk per set, so each set starts again from the first record.
    auto walk = [&] { return RecordWalk(dataPath, h.TopDepth, h.BottomDepth, step); };

    // 1. Accessory runs. An unreadable record or a code outside its table ends the set.
    for (const char* l : {"*CONSTANTS", "SET = LITH_ACCESSORY", "*NAMES"})
        out.line(l);
    out.line("DEPTH_FROM        " + units + " Real");
    out.line("DEPTH_TO          " + units + " Real");
    out.line("ACCESSORY         text   Alpha*12");
    out.line("ACCESSORY_PERCENT DECMAL Real");
    out.line("*DATA");
    {
        RecordWalk records = walk();
        (void)forEachComponentRun(records, step, [&](const ComponentRun& run) {
            // run.code indexes the PPDM component table; the table text's last character is
            // dropped before quoting.
            const std::string& comp = ppdmTables().component[static_cast<std::size_t>(run.code)];
            out.line(depth(run.start) + " " + depth(run.end) + "  '" + comp.substr(0, comp.size() - 1) +
                     "'  " + formatPicture(run.percent, "###.00"));
            return Status::success();
        });
    }

    // 2 and 4. Gas and rate of penetration, when their curve files exist.
    auto curveSet = [&](const char* ext, const char* set, const char* nameLine) {
        std::filesystem::path file = findWithSuffix(dataPath, ext);
        // Without the curve file the whole set, its headers included, is left out.
        if (!fileio::exists(file))
            return;
        for (const char* l : {"*CONSTANTS", set, "*NAMES"})
            out.line(l);
        out.line("DEPTH                " + units + "   Real");
        out.line(nameLine);
        out.line("*DATA");
        CurveBlocks samples(file);
        // One line per row: the largest of the step's ten samples, -999.25 past the end of the
        // file.
        for (std::int64_t k = 0; k < rows; ++k)
            out.line(depth(depthOf(k)) + "  " + formatPicture(maxSample(samples.step(k), 0, 10), "####.00"));
    };
    curveSet(".GAS", "SET = MUD_LOG", "GAS                  Units    Real");

    // 3. Lithology, two lines a record; a line with a code outside its table is left out.
    for (const char* l : {"*CONSTANTS", "SET = LITH", "*NAMES"})
        out.line(l);
    out.line("DEPTH_FROM      " + units + "  Real");
    out.line("DEPTH_TO        " + units + "  Real");
    for (const char* l : {"ROCK_TYPE       Text    ALPHA*12", "GRAIN_SIZE      DECMAL  Real",
                          "ROUNDNESS       Text    Alpha*5", "SORTING         Text    Alpha*5",
                          "OILSTAIN        Text    Alpha*5", "POROS_GRADE     DECMAL  Real",
                          "POROS_TYPE      Text    Alpha*12", "*DATA"})
        out.line(l);
    auto quoted = [](int code, const std::string& c) {
        // A zero code writes an empty quoted text whatever the table gives.
        return code == 0 ? std::string(" '' ") : "'" + c + "'  ";
    };
    // The line of a half, or why its codes have none.
    auto lithLine = [&](float d, const DepthRecord& rec, int half, std::string& line) -> Status {
        std::string rock, oilStain, porosityType;
        // Half 0 uses the upper lithology, half 1 the lower.
        if (Status s = rockType(half == 0 ? rec.LithUpper : rec.LithLower, rock); !s)
            return s;
        // Oil stain and porosity type are checked before any text is built, so a bad code drops
        // the whole line.
        if (Status s = tableCode(ppdmOilStain, rec.OilStain, oilStain); !s)
            return s;
        if (Status s = tableCode(ppdmPorosityType, rec.PorosityType, porosityType); !s)
            return s;
        // Each half covers half a step: at depth 1000 with step 2, half 0 runs 1000 to 1001 and
        // half 1 runs 1001 to 1002.
        line = depth(d + static_cast<float>(half) * step / 2) + "  " +
               depth(d + static_cast<float>(half + 1) * step / 2) + "  ";
        line += "'" + rock + "'  ";
        std::string gs = ppdmGrainSize(rec.GrainSize);
        // A blank grain size or porosity is written as a dash.
        line += gs.empty() ? "-  " : gs + "  ";
        line += quoted(rec.Roundness, ppdmRoundness(rec.Roundness));
        line += quoted(rec.Sorting, ppdmSorting(rec.Sorting));
        line += quoted(rec.OilStain, oilStain);
        std::string po = ppdmPorosity(rec.PercentPorosity);
        line += po.empty() ? " - " : po + "  ";
        line += quoted(rec.PorosityType, porosityType);
        return Status::success();
    };
    {
        RecordWalk records = walk();
        float d = 0;
        DepthRecord rec;
        // A failed read ends the loop with no line; the walk's status is not looked at.
        while (records.next(d, rec)) {
            for (int half = 0; half < 2; ++half) {
                // A line with a code outside its table is left out; the set goes on.
                if (std::string line; lithLine(d, rec, half, line))
                    out.line(line);
            }
        }
    }

    curveSet(".ROP", "SET = LITH_ROP", "ROP                  Min      Real");

    // 5. Comment sets. Both walk the records reading every text, so that an unreadable text record
    // ends both sets at the same record, and each writes the lines of its own set.
    const std::filesystem::path etxt = withSuffix(dataPath, ".etxt"), ltxt = withSuffix(dataPath, ".ltxt");
    enum class CommentSet { Drill, Lith };
    auto commentLines = [&](CommentSet set) -> Status {
        RecordWalk records = walk();
        float d = 0;
        DepthRecord rec;
        while (records.next(d, rec)) {
            // Non-positive text numbers mean no engineering text in that slot.
            for (std::int16_t m : rec.EngTextRecNo) {
                if (m <= 0)
                    continue;
                EngTextRecord r;
                if (Status s = readEngText(etxt, m, r); !s)
                    return s;
                // A drill line sits at the record's depth; a lith line uses the top and bottom
                // stored in its own text record.
                if (set == CommentSet::Drill)
                    out.line(depth(d) + "  '" + GeologText(r.Text.rawView()) + "' ");
            }
            if (rec.LithoTextRecNo > 0) {
                LithoTextRecord r;
                if (Status s = readLithoText(ltxt, rec.LithoTextRecNo, r); !s)
                    return s;
                if (set == CommentSet::Lith)
                    out.line(depth(r.IntervalTop) + "  " + depth(r.IntervalBottom) + "  '" +
                             StripLeadingMarks(r.Text.rawView()) + "'  ");
            }
        }
        // Success when the range ran out, else the status of the failed read.
        return records.status();
    };
    for (const char* l : {"*CONSTANTS", "SET = DRILL_COMMENTS", "*NAMES"})
        out.line(l);
    out.line("DEPTH             " + units + " Real");
    out.line("DRILL_TEXT        text   Alpha*100");
    out.line("*DATA");
    (void)commentLines(CommentSet::Drill);
    for (const char* l : {"*CONSTANTS", "SET = LITH_COMMENTS", "*NAMES"})
        out.line(l);
    out.line("DEPTH_FROM          " + units + " Real");
    out.line("DEPTH_TO            " + units + " Real");
    out.line("LITH_COMMENTS       text   Alpha*600");
    out.line("*DATA");
    (void)commentLines(CommentSet::Lith);
    // The extra-comments set gets its header and *DATA only; no lines follow.
    for (const char* l : {"*CONSTANTS", "SET = EXTRA_COMMENTS", "*NAMES"})
        out.line(l);
    out.line("DEPTH           " + units + " Real");
    out.line("EXTRA_COMMENTS  text   Alpha*300");
    out.line("*DATA");
    return Status::success();
}

Status clsExportGeologASCII::ExportWell(const std::string& dataPath) {
    std::vector<ExportLog> logs;
    // A log failing validation stops the export before any file is written.
    if (Status s = exportLogs(dataPath, logs); !s)
        return s;
    for (ExportLog& log : logs) {
        // Cores take the member UWI in place of their own header's.
        if (log.core > 0)
            log.header.Uwi.set(UWI);
        const std::string data = log.dataPath.string();
        // The step is picked per log, so a core's data path gets the core step.
        const float step = StepForUnits(log.header, data);
        // Named after the data file: "X.core2" gives "X.core2.GASC" in Drive.
        std::filesystem::path out = Drive / (log.dataPath.filename().string() + ".GASC");
        // The first file that fails ends the loop; files already written stay.
        if (Status s = writeAnsiTextFile(
                out, [&](AnsiTextWriter& w) { return writeDump(w, log.header, data, step); });
            !s)
            return s;
    }
    return Status::success();
}

} // namespace zel
