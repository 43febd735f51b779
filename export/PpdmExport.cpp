/*
 * Turns a well's depth records into the PPDM flat files. ExportWell gets the logs from exportLogs
 * and hands each header to writeFileSet, which writes interval.txt and then builds each other file
 * from its own RecordWalk over the header's depth range. The fossil, rock_com and rock_com_convert
 * files come from forEachComponentRun, which follows runs of each symbol byte across half steps
 * and weighs them with componentWeight. The half-step files pass each record's codes through the
 * ppdm converters. The lookup tables are built once and shared through ppdmTables.
 */
#include "export/PpdmExport.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "export/AnsiTextWriter.h"
#include "export/ExportShared.h"
#include "export/TextLines.h"
#include "session/numbers/NumberForms.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellPaths.h"

namespace zel {
namespace {

// Entries that are not listed stay empty strings or false, so an unlisted symbol byte yields an
// empty component, which componentWeight weighs as 0.
PpdmTables makeTables() {
    PpdmTables t;
    const char* rock[39] = {"",  "F", "E", "J", "I", "S", "S", "S", "S", "S", "C", "C", "B",
                            "H", "H", "M", "M", "L", "L", "D", "D", "R", "A", "A", "G", "T",
                            "Q", "Q", "X", "X", "V", "V", " ", " ", " ", "C", "S", "S", "C"};
    // The local array has exactly as many entries as rockLetter, so lithology codes 0..38 each get
    // a letter.
    for (int i = 0; i < 39; ++i)
        t.rockLetter[static_cast<std::size_t>(i)] = rock[i];
    const std::pair<int, const char*> components[] = {
        {1, "AY1"},   {2, "AG1"},   {3, "AR1"},   {4, "BY2"},   {5, "I1"},   {7, "LY1"},   {9, "HY1"},
        {10, "HY1"},  {11, "HY1"},  {12, "DY1"},  {13, "FG1"},  {14, "NF1"}, {16, "GL1"},  {17, "GY1"},
        {18, "QC1"},  {19, "KY1"},  {20, "QC1"},  {22, "P1"},   {23, "PR1"}, {24, "TC1"},  {26, "JY1"},
        {27, "$A1"},  {28, "SL1"},  {29, "IY1"},  {30, "VY1"},  {31, "PB1"}, {32, "PC1"},  {33, "RY1"},
        {34, "M1"},   {51, "AS2"},  {52, "DS2"},  {53, "GS2"},  {54, "LS2"}, {55, "MY1"},  {56, "MY1"},
        {57, "IS2"},  {58, "JS2"},  {59, "RS2"},  {101, "%A1"}, {102, "S1"}, {103, "%B1"}, {104, "B1"},
        {105, "%Y1"}, {106, "%R1"}, {107, "%C1"}, {108, "*1"},  {109, "21"}, {110, "%F1"}, {111, "F1"},
        {112, "G1"},  {113, "%I1"}, {114, "%L1"}, {115, "$L1"}, {116, "R1"}, {117, "P1"},  {118, "%P1"},
        {119, "%K1"}, {120, "Q1"},  {121, "A1"},  {123, "%S1"}, {124, "@1"}, {126, "$A1"}, {127, "K1"}};
    // Every listed code is at most 127, which is inside the 201-entry component array.
    for (auto& [code, text] : components)
        t.component[static_cast<std::size_t>(code)] = text;
    // These flags decide whether a run goes to fossil.txt or to rock_com.txt.
    for (int code : {102, 104, 108, 109, 111, 112, 116, 120, 121, 124})
        t.fossil[static_cast<std::size_t>(code)] = true;
    return t;
}

// Cuts or pads the UWI to exactly 20 characters and adds 10 blanks, giving the 30-character prefix
// that every data line of the set starts with. A 12-character UWI gets 8 padding blanks and then
// the 10.
std::string uwiColumn(std::string_view uwi20) {
    std::string c(uwi20.substr(0, 20));
    c.resize(20, ' ');
    for (char& ch : c)
        if (ch == '\0')
            ch = ' '; // a field never written holds zero bytes
    return c + std::string(10, ' ');
}

std::string depthText(float d) {
    return formatPicture(d, "#####.00");
}

// Valid codes are 0..38; any other code gives a corruption status that names the code, and out is
// left unchanged.
Status rockLetter(int lith, std::string& out) {
    const auto& t = ppdmTables();
    if (lith < 0 || lith >= static_cast<int>(t.rockLetter.size()))
        return Status::corruption("Lithology code " + std::to_string(lith) + " has no rock type");
    out = t.rockLetter[static_cast<std::size_t>(lith)];
    return Status::success();
}

// Code 0 means the record has none and gives a present empty string. Codes 1..size map to
// table[code-1], and anything else gives nullopt. Traced through ppdmOilStain: 2 gives "Q" and 5
// gives nullopt.
std::optional<std::string> tableCode(int code, const char* const* table, int size) {
    if (code == 0)
        return std::string();
    if (code < 0 || code > size)
        return std::nullopt;
    return table[code - 1];
}

} // namespace

// The function-local static is built on the first call and reused after that.
const PpdmTables& ppdmTables() {
    static const PpdmTables t = makeTables();
    return t;
}

// Unlike oil stain and porosity type, an out-of-range roundness or sorting code simply gives an
// empty field.
std::string ppdmRoundness(int code) {
    return code >= 1 && code <= 4 ? std::string(1, "1234"[code - 1]) : "";
}
std::string ppdmSorting(int code) {
    return code >= 1 && code <= 3 ? std::string(1, "WMP"[code - 1]) : "";
}
std::optional<std::string> ppdmOilStain(int code) {
    static const char* const t[] = {"D", "Q", "M", "G"};
    return tableCode(code, t, 4);
}
std::optional<std::string> ppdmPorosityType(int code) {
    static const char* const t[] = {"X", "L", "V", "P", "M", "R", "F", "E", "H"};
    return tableCode(code, t, 9);
}
// Picks the code by the power-of-two band that v lies in, which is its highest set bit for 1..31.
// For example, 5 lies in 4..7 and gives "4". Zero, negative values and 32 or more give empty.
std::string ppdmPorosity(int v) {
    if (v >= 16 && v <= 31)
        return "8";
    if (v >= 8 && v <= 15)
        return "7";
    if (v >= 4 && v <= 7)
        return "4";
    if (v >= 2 && v <= 3)
        return "2";
    if (v == 1)
        return "1";
    return {};
}
// Uses the same banding, with one more band 32..63 for "C". For example, 40 gives "C", and 64 or
// more gives empty.
std::string ppdmGrainSize(int v) {
    if (v >= 32 && v <= 63)
        return "C";
    if (v >= 16 && v <= 31)
        return "9";
    if (v >= 8 && v <= 15)
        return "8";
    if (v >= 4 && v <= 7)
        return "6";
    if (v >= 2 && v <= 3)
        return "4";
    if (v == 1)
        return "2";
    return {};
}

// A last digit d gives 12.5 times d, so "GL1" weighs 12.5 and "AS2" weighs 25. An empty string or
// a non-digit last character weighs 0.
double componentWeight(const std::string& component) {
    if (component.empty())
        return 0;
    char last = component.back();
    return last >= '0' && last <= '9' ? 12.5 * (last - '0') : 0;
}

// out points into the static table, so it stays valid after the call. Bytes 201..255 of a uint8_t
// symbol are refused.
Status ppdmComponent(int code, const std::string*& out) {
    const auto& t = ppdmTables();
    if (code < 0 || code >= static_cast<int>(t.component.size()))
        return Status::corruption("Accessory code " + std::to_string(code) + " has no component");
    out = &t.component[static_cast<std::size_t>(code)];
    return Status::success();
}

Status forEachComponentRun(RecordWalk& records, float step,
                           const std::function<Status(const ComponentRun&)>& ended) {
    struct Run {
        bool open = false;
        ComponentRun run;
    };
    // Both arrays are indexed directly by symbol byte. current holds the weights of the present
    // half step and persists across half steps.
    std::array<double, 201> current{};
    std::array<Run, 201> runs{};
    float d = 0;
    DepthRecord rec;
    while (records.next(d, rec)) {
        for (int half = 0; half < 2; ++half) {
            const auto& symbols = half == 0 ? rec.SymbolsUpper : rec.SymbolsLower;
            // Only a half whose first three symbols are not all zero recomputes the weights;
            // otherwise the previous half's weights carry on.
            if (symbols[0] != 0 || symbols[1] != 0 || symbols[2] != 0) {
                current.fill(0);
                for (std::uint8_t code : symbols) {
                    const std::string* component = nullptr;
                    if (Status s = ppdmComponent(code, component); !s)
                        return s;
                    // Repeated bytes add up: two "GL1" in one half give 25. Weights of byte 0
                    // collect here but are never read, because the run loop starts at 1.
                    current[code] += componentWeight(*component);
                }
            }
            for (int code = 1; code <= 200; ++code) {
                Run& r = runs[static_cast<std::size_t>(code)];
                if (current[static_cast<std::size_t>(code)] > 0) {
                    if (!r.open) {
                        r.open = true;
                        r.run.code = code;
                        // With d=100 and step=1, a run opening in half 1 starts at 100.5, and this
                        // half sets its end to 101.
                        r.run.start = d + static_cast<float>(half) * step / 2;
                    }
                    r.run.end = d + static_cast<float>(half + 1) * step / 2;
                    r.run.lith = half == 0 ? rec.LithUpper : rec.LithLower;
                    r.run.percent = current[static_cast<std::size_t>(code)];
                } else if (r.open) {
                    r.open = false;
                    if (Status s = ended(r.run); !s)
                        return s;
                }
            }
        }
    }
    // Runs still open here are dropped, and the walk's own status becomes the result.
    return records.status();
}

Status clsExportPPDM::ExportWell(const std::string& dataPath) {
    // A blank cleaned UWI returns success with no file written.
    if (CleanText(UWI).empty())
        return Status::success();
    std::vector<ExportLog> logs;
    if (Status s = exportLogs(dataPath, logs); !s)
        return s;
    for (ExportLog& log : logs) {
        // Core logs take the dialog's UWI, so their lines carry the well's identifier.
        if (log.core > 0)
            log.header.Uwi.set(UWI);
        const std::string data = log.dataPath.string();
        // Every log writes the same file names in Drive, so each later log's set overwrites the
        // earlier one.
        if (Status s = writeFileSet(log.header, data, StepForUnits(log.header, data)); !s)
            return s;
    }
    return Status::success();
}

Status clsExportPPDM::writeFileSet(const WellHeader& h, const std::string& dataPath, float step) {
    const std::string uwi = uwiColumn(h.Uwi.rawView());
    const auto& tables = ppdmTables();
    auto file = [&](const char* name) { return Drive / name; };

    AnsiTextFile interval;
    interval.line("UWI-----------------          -----TOP ----BASE");
    interval.line(uwi + depthText(h.TopDepth) + " " + depthText(h.BottomDepth));
    if (Status s = interval.save(file("interval.txt")); !s)
        return s;

    // Every file walks the records of the range, read one after the other from the first.
    auto walk = [&] { return RecordWalk(dataPath, h.TopDepth, h.BottomDepth, step); };

    // Component runs with the rock letter of each. A code outside its table ends the group and
    // what was written stays; a record that cannot be read stops the file set.
    using RunVisitor = std::function<void(const ComponentRun&, const std::string& letter)>;
    auto componentRuns = [&](const RunVisitor& each) -> Status {
        RecordWalk records = walk();
        (void)forEachComponentRun(records, step, [&](const ComponentRun& run) -> Status {
            std::string letter;
            if (Status s = rockLetter(run.lith, letter); !s)
                return s;
            each(run, letter);
            return Status::success();
        });
        // forEachComponentRun's result was discarded above, so a bad symbol byte or lithology code
        // only cuts the file short; just a failed read reaches the caller.
        return records.status();
    };
    auto isFossil = [&](const ComponentRun& run) {
        return tables.fossil[static_cast<std::size_t>(run.code)];
    };
    // comp is never empty here, because a run opens only with a weight above 0, and that needs a
    // last digit. Dropping that digit turns "GL1" into "GL". Fossil lines get two blanks before
    // the percent, other lines one.
    auto runLine = [&](const ComponentRun& run, const std::string& letter) {
        const std::string& comp = tables.component[static_cast<std::size_t>(run.code)];
        return uwi + depthText(run.start) + " " + letter + "  " + comp.substr(0, comp.size() - 1) +
               (isFossil(run) ? "  " : " ") + formatPicture(run.percent, "###.00");
    };
    const struct {
        const char* name;
        const char* heading;
        bool fossils;
    } runFiles[] = {
        {"fossil.txt", "UWI------------------        -----TOP RT FO PCT", true},
        {"rock_com.txt", "UWI------------------       -----TOP RT CO PCT", false},
    };
    // Each file runs its own walk, and the fossils flag selects which runs it keeps.
    for (const auto& f : runFiles) {
        auto write = [&](AnsiTextWriter& out) {
            out.line(f.heading);
            return componentRuns([&](const ComponentRun& run, const std::string& letter) {
                if (isFossil(run) == f.fossils)
                    out.line(runLine(run, letter));
            });
        };
        if (Status s = writeAnsiTextFile(file(f.name), write); !s)
            return s;
    }

    // Half-step lines, each file from its own walk. A code outside its table leaves out the half's
    // rock-type and grain-size lines; its sub-interval line is written first and stays.
    enum class HalfStepFile { Grain, Major, Sub };
    // A missing code becomes three blanks, and a present one is followed by two blanks.
    auto code = [](const std::string& c) { return c.empty() ? std::string(3, ' ') : c + "  "; };
    auto halfSteps = [&](HalfStepFile which, AnsiTextWriter& out) -> Status {
        RecordWalk records = walk();
        float d = 0;
        DepthRecord rec;
        while (records.next(d, rec)) {
            for (int half = 0; half < 2; ++half) {
                const float top = d + static_cast<float>(half) * step / 2;
                const float base = d + static_cast<float>(half + 1) * step / 2;
                // With d=100, step=1 and BottomDepth 100.5, half 0 (100 to 100.5) is kept, while
                // half 1 (100.5 to 101) is skipped.
                if (top > h.BottomDepth || base > h.BottomDepth)
                    continue;
                if (which == HalfStepFile::Sub) {
                    out.line(uwi + depthText(top) + "   " + depthText(base));
                    continue;
                }
                std::string letter;
                // Only the bool of the status is used, so a bad lithology silently skips this
                // half.
                if (!rockLetter(half == 0 ? rec.LithUpper : rec.LithLower, letter))
                    continue;
                const auto oilStain = ppdmOilStain(rec.OilStain);
                const auto porosityType = ppdmPorosityType(rec.PorosityType);
                // Oil stain and porosity type come from the whole record, so an out-of-table code
                // drops both halves of that record from the grain and major files alike.
                if (!oilStain || !porosityType)
                    continue;
                if (which == HalfStepFile::Major)
                    out.line(uwi + depthText(top) + " " + letter + "  " + code(ppdmRoundness(rec.Roundness)) +
                             code(ppdmSorting(rec.Sorting)) + code(*oilStain) +
                             code(ppdmPorosity(rec.PercentPorosity)) + code(*porosityType));
                else if (std::string gs = ppdmGrainSize(rec.GrainSize); !gs.empty())
                    out.line(uwi + depthText(top) + " " + letter + "  " + gs);
            }
        }
        return records.status();
    };
    const struct {
        const char* name;
        const char* heading;
        HalfStepFile which;
    } halfStepFiles[] = {
        {"grain_si.txt", "UWI------------------       -----TOP RT GS", HalfStepFile::Grain},
        {"major_ro.txt", "UWI------------------       -----TOP RT RN ST OS PO PT", HalfStepFile::Major},
        {"sub_inte.txt", "UWI------------------       -----TOP ----BASE", HalfStepFile::Sub},
    };
    // Each of the three files makes a separate pass over the records.
    for (const auto& f : halfStepFiles) {
        auto write = [&](AnsiTextWriter& out) {
            out.line(f.heading);
            return halfSteps(f.which, out);
        };
        if (Status s = writeAnsiTextFile(file(f.name), write); !s)
            return s;
    }

    // Rock-type intervals from the rock_com lines: a line each time the rock letter changes. Each
    // line's top and rock letter are taken as its run wrote them rather than as blank-separated
    // words of the line: a UWI holding a blank, or the blank letter of lithologies 0 and 32 to 34,
    // would shift the words.
    return writeAnsiTextFile(file("rock_com_convert.txt"), [&](AnsiTextWriter& out) -> Status {
        // group holds the first run of the current rock letter, and last holds the most recent
        // run.
        std::optional<std::pair<std::string, std::string>> group, last; // top and rock letter
        Status s = componentRuns([&](const ComponentRun& run, const std::string& letter) {
            if (isFossil(run))
                return;
            std::pair<std::string, std::string> line{depthText(run.start), letter};
            if (!group) {
                group = line;
            } else if (line.second != group->second) {
                // When the letter changes, the finished group is written from its own top to the
                // new run's top, and the new run starts the next group.
                out.line(group->first + " " + line.first + "  " + group->second);
                group = line;
            }
            last = std::move(line);
        });
        if (!s)
            return s;
        // The final group is written only if its last run's top differs from its first, so a
        // closing group of one run, or several runs at one top, gives no line.
        if (last && last->first != group->first)
            out.line(group->first + " " + last->first + "  " + last->second);
        return Status::success();
    });
}

} // namespace zel
