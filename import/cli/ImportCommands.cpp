/*
 * Runs the three imports from the command line, each the same way: check the two positional
 * arguments (well folder, then file), parse the options after them, lock the well and open it,
 * turn the options into import settings, run the import, then print a summary or return
 * fail("import", ...) with a message. import-las does the most work before importing: it picks a
 * data set, pairs LAS curves with well slots by hand and/or by --pair auto, and checks the depth
 * units. The WellLock and WellSession live on each command's stack, so the well stays locked until
 * the command returns. Each check that fails returns before the import is called.
 */
#include "import/cli/ImportCommands.h"

#include <cctype>
#include <cstdio>

#include "import/AsciiImport.h"
#include "import/LasAutoPairing.h"
#include "import/LasHeader.h"
#include "import/LasImport.h"
#include "import/LasPairing.h"
#include "import/QdumpImport.h"
#include "platform/Console.h"
#include "wellstore/OpenWell.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellLock.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

// Splits on commas and drops empty items, so "GR=.GAMMA,,ROP=.ROP," gives two items and "" gives
// none.
std::vector<std::string> splitList(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = s.find(',', start);
        std::string item = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!item.empty())
            out.push_back(item);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

// Locks the well against a window that holds it open (it would write its stale curves back over
// the import), then opens it.
bool openWell(const std::string& dir, WellLock& lock, WellSession& s, std::string& error) {
    // Locks first, so a folder whose lock fails is never opened; either failure leaves its message
    // in error.
    Status st = WellLock::exclusive(dir, lock);
    if (st)
        st = openWellFolder(dir, s);
    if (!st)
        error = st.message();
    return st.ok();
}

// Options after the two positional arguments: "--name value" pairs and bare flags.
struct Options {
    std::vector<std::pair<std::string, std::string>> values;
    std::vector<std::string> flags;
};

// Starts at index 2, past WELLDIR and FILE. Each argument must equal a name in bare or in
// withValue; a name in both is taken as a bare flag. A value option takes the next argument
// whatever it is, so "--set --depth" gives --set the value "--depth". Repeats are kept in order,
// one pair each. Anything else, a third positional argument included, fails.
bool parseOptions(const std::vector<std::string>& args, const std::vector<std::string>& withValue,
                  const std::vector<std::string>& bare, Options& out, std::string& error) {
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool takes = false, flag = false;
        for (const auto& w : withValue)
            takes |= a == w;
        for (const auto& b : bare)
            flag |= a == b;
        if (flag) {
            out.flags.push_back(a);
        } else if (takes) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out.values.emplace_back(a, args[++i]);
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

void printDiagnostics(const Diagnostics& d) {
    if (!d.empty())
        std::fputs(d.format().c_str(), stderr);
}

// Lists mnemonics as "GR, ROP"; "none" for an empty list.
std::string curveNames(const std::vector<LasCurve>& curves) {
    std::string names;
    for (const LasCurve& c : curves)
        names += (names.empty() ? "" : ", ") + c.mnemonic;
    return names.empty() ? "none" : names;
}

// Skips extensions that are blank after CleanText, so unused slots are not listed; "none" when all
// are blank.
std::string wellCurves(const WellSession& session) {
    std::string names;
    for (const std::string& e : session.curveExtensions)
        if (!CleanText(e).empty())
            names += (names.empty() ? "" : ", ") + CleanText(e);
    return names.empty() ? "none" : names;
}

// A depth as typed: at most two decimals, no trailing zeros.
std::string depthText(double d) {
    // "%.2f" always leaves a '.', so the zero-stripping loop stops there: 1000.50 gives "1000.5",
    // and 1000.00 gives "1000." and then "1000".
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", d);
    std::string s = buf;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

// Why an import that ran wrote nothing.
std::string nothingWritten(long read, const char* what, std::optional<double> shallowest,
                           std::optional<double> deepest, const WellSession& session) {
    // Any unit other than feet is shown as metres.
    const char* unit = wellLengthUnit(session.header) == LengthUnit::Feet ? " ft" : " m";
    const std::string range =
        depthText(session.header.TopDepth) + "\u2013" + depthText(session.header.BottomDepth) + unit;
    // A file with no rows at all gets the short reason; otherwise the well's range is named, and
    // the file's depths are added only when both ends are known, as one depth when they are equal.
    if (read == 0)
        return std::string("nothing was written: the file has no data ") + what;
    std::string s = "nothing was written: none of the " + std::to_string(read) + " " + what +
                    " read has a depth within the well's " + range;
    if (shallowest && deepest && *shallowest == *deepest)
        s += " (the file's one depth is " + depthText(*shallowest) + unit + ")";
    else if (shallowest && deepest)
        s +=
            " (the file's depths run " + depthText(*shallowest) + "\u2013" + depthText(*deepest) + unit + ")";
    return s;
}

// Exact matches are tried over the whole list before any case-insensitive one, so "gr" exactly
// wins over an earlier "GR"; -1 when neither matches.
int findCurve(const std::vector<LasCurve>& curves, const std::string& mnem) {
    for (std::size_t i = 0; i < curves.size(); ++i)
        if (curves[i].mnemonic == mnem)
            return static_cast<int>(i);
    for (std::size_t i = 0; i < curves.size(); ++i)
        if (equalNoCaseAscii(curves[i].mnemonic, mnem))
            return static_cast<int>(i);
    return -1;
}

} // namespace

// All option checks that need no file run before the well is locked, so a usage error touches
// nothing.
int runImportLasCommand(const std::filesystem::path&, const std::vector<std::string>& args) {
    const char* usage =
        "usage: zelcli import-las WELLDIR FILE [--set NAME] [--depth MNEM] --pair MNEM=.EXT,...|auto "
        "[--convert-units]";
    if (args.size() < 2)
        return fail("import", usage);
    Options opt;
    std::string error;
    if (!parseOptions(args, {"--set", "--depth", "--pair"}, {"--convert-units"}, opt, error))
        return fail("import", error + "\n" + usage);
    // --pair may repeat; any value equal to "auto" in any case turns on auto pairing, which can be
    // combined with hand pairs.
    bool anyPair = false, autoPair = false;
    for (const auto& [name, value] : opt.values)
        if (name == "--pair") {
            anyPair = true;
            autoPair |= equalNoCaseAscii(value, "auto");
        }
    if (!anyPair)
        return fail("import",
                    "--pair is needed: MNEM=.EXT,... names the LAS curve for each curve of the well, "
                    "auto pairs the common mnemonics (GR with .GAMMA, ROP with .ROP, ...)\n" +
                        std::string(usage));
    // --convert-units is the only bare flag accepted, so any flag means it.
    const bool convertUnits = !opt.flags.empty();
    WellLock lock;
    WellSession session;
    if (!openWell(args[0], lock, session, error))
        return fail("import", error);

    LasHeader header;
    Diagnostics headerNotes;
    if (Status s = ReadLASHeaderFile(args[1], header, &headerNotes); !s)
        return fail("import", s.message());
    // The data set: the one named by --set, else the one the window shows first.
    const std::vector<std::size_t> offered = header.offered();
    // Each --set throws the default away and searches the offered labels case-insensitively, the
    // last matching label winning; a later --set overrides an earlier one. An unknown label fails
    // with the list of offered labels.
    std::size_t set = header.defaultSet();
    for (const auto& [name, value] : opt.values) {
        if (name != "--set")
            continue;
        set = kNoLasSet;
        std::string names;
        for (std::size_t i : offered) {
            if (equalNoCaseAscii(header.label(i), value))
                set = i;
            names += (names.empty() ? "" : ", ") + header.label(i);
        }
        if (set == kNoLasSet)
            return fail("import", "the LAS file has no data set " + value + " to import; it has " + names);
    }
    // A reference into header, which outlives every use below.
    const std::vector<LasCurve>& curves = header.sets[set].curves;
    LasPairing pairing;
    pairing.setExtensions(session.curveExtensions);
    pairing.setCurves(curves);
    // Options are applied in command-line order, so a clash is reported against the later option.
    // --set and --pair auto were handled above; --depth pairs its mnemonic with kDepthSlot. Each
    // --pair item must name a well extension: slotOf gives 0 for an unknown one.
    for (const auto& [name, value] : opt.values) {
        std::vector<std::pair<std::string, int>> wanted;
        if (name == "--set" || (name == "--pair" && equalNoCaseAscii(value, "auto"))) {
            continue;
        } else if (name == "--depth") {
            wanted.emplace_back(value, kDepthSlot);
        } else {
            for (const std::string& item : splitList(value)) {
                std::size_t eq = item.find('=');
                if (eq == std::string::npos)
                    return fail("import", "--pair wants MNEM=.EXT or auto, not " + item);
                std::string ext = item.substr(eq + 1);
                int slot = session.slotOf(ext);
                if (slot == 0)
                    return fail("import", "the well has no curve " + ext + "; it has " + wellCurves(session));
                wanted.emplace_back(item.substr(0, eq), slot);
            }
        }
        // Each wanted mnemonic must exist, hold numbers, be paired only once, and land in a slot
        // not yet taken, since pair() returns false for a taken slot. All of this fails before
        // anything is written.
        for (const auto& [mnem, slot] : wanted) {
            int curve = findCurve(curves, mnem);
            if (curve < 0)
                return fail("import", "the data set " + header.label(set) + " has no curve " + mnem +
                                          "; it has " + curveNames(curves));
            if (curves[static_cast<std::size_t>(curve)].text)
                return fail("import", "the curve " + mnem + " holds texts, not numbers");
            if (pairing.pairedSlot(curve) != kNoSlot)
                return fail("import", "the curve " + mnem + " is paired twice");
            if (!pairing.pair(curve, slot))
                return fail("import", "the slot " + pairing.slotText(slot) + " is paired twice");
        }
    }
    // A depth paired by hand is kept; otherwise the depth that auto pairing found is used if its
    // slot is still free. With no depth either way the command fails.
    if (autoPair) {
        const LasAutoPairing found = autoPairLas(header.sets[set], session.curveExtensions);
        int depth = -1;
        for (std::size_t i = 0; i < curves.size(); ++i)
            if (pairing.pairedSlot(static_cast<int>(i)) == kDepthSlot)
                depth = static_cast<int>(i);
        if (depth < 0 && found.depthCurve >= 0 && pairing.pair(found.depthCurve, kDepthSlot))
            depth = found.depthCurve;
        if (depth < 0)
            return fail("import", "--pair auto found no depth among the curves " + curveNames(curves) +
                                      "; name it with --depth MNEM");
        std::string paired;
        for (const LasAutoPairing::Pair& p : found.pairs) {
            const int curve = static_cast<int>(p.curve);
            // Auto pairs skip the depth curve, curves paired by hand, and slots already taken.
            if (curve == depth || pairing.pairedSlot(curve) != kNoSlot || !pairing.pair(curve, p.slot))
                continue; // paired by hand, or its slot is
            // Well slots count from 1, so slot s names curveExtensions[s - 1].
            paired += (paired.empty() ? "" : ", ") + curves[p.curve].mnemonic + " into " +
                      CleanText(session.curveExtensions[static_cast<std::size_t>(p.slot - 1)]);
        }
        // Auto pairing that adds nothing fails even when hand pairs exist.
        if (paired.empty())
            return fail("import", "--pair auto found no curve of " + curveNames(curves) +
                                      " that is one of the well's curves " + wellCurves(session) +
                                      "; pair them with --pair MNEM=.EXT,...");
        std::printf("paired: %s\n", paired.c_str());
    }

    LasUnitConversion units;
    // Only the curve paired as depth sets units; without one, units stays default-constructed.
    // Depths needing conversion fail unless --convert-units was given; unknown units only warn and
    // are taken as the well's unit.
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (pairing.pairedSlot(static_cast<int>(i)) != kDepthSlot)
            continue;
        units = lasDepthConversion(header, set, i, session);
        const std::string said = describeLasUnits(header, set, i, session);
        if (units.active() && !convertUnits)
            return fail("import", said + "; --convert-units converts them (1 ft = 0.3048 m)");
        if (units.from == LengthUnit::Unknown)
            std::fprintf(stderr, "zelcli import: %s; they are taken as %s\n", said.c_str(),
                         lengthUnitName(units.to));
    }
    bool anyCurve = false;
    // Slots above kDepthSlot are well curves: a depth pairing alone has nothing to import.
    for (std::size_t i = 0; i < curves.size(); ++i)
        anyCurve |= pairing.pairedSlot(static_cast<int>(i)) > kDepthSlot;
    if (!anyCurve)
        return fail("import",
                    "no LAS curve is paired with a curve of the well; --pair MNEM=.EXT,... pairs them");

    LasImportResult result;
    Status s = ImportLASFile(args[1], pairing.slotList(), session, nullptr, result, set, units);
    printDiagnostics(result.diagnostics);
    if (!s)
        return fail("import", s.message());
    // The data set is named in messages only when the file offers more than one.
    const std::string prefix = offered.size() > 1 ? "data set " + header.label(set) + ": " : std::string();
    // A run that wrote no rows still fails, with the reason nothingWritten finds from the depths
    // read.
    if (result.rowsWritten == 0)
        return fail("import", prefix + nothingWritten(result.rowsRead, "rows", result.shallowest,
                                                      result.deepest, session));
    std::printf("%s%ld rows read, %ld written, %ld outside the depth range\n", prefix.c_str(),
                result.rowsRead, result.rowsWritten, result.rowsOutside);
    if (units.active())
        std::printf("depths converted from %s to %s\n", lengthUnitName(units.from), lengthUnitName(units.to));
    std::printf("%s\n", result.steps.summary().c_str());
    return 0;
}

// import-ascii takes no bare flags; every option carries a value.
int runImportAsciiCommand(const std::filesystem::path&, const std::vector<std::string>& args) {
    const char* usage = "usage: zelcli import-ascii WELLDIR FILE --header N --depth COL --col .EXT=COL,...";
    if (args.size() < 2)
        return fail("import", usage);
    Options opt;
    std::string error;
    if (!parseOptions(args, {"--header", "--depth", "--col"}, {}, opt, error))
        return fail("import", error + "\n" + usage);
    WellLock lock;
    WellSession session;
    if (!openWell(args[0], lock, session, error))
        return fail("import", error);
    AsciiImportSettings settings;
    bool anyColumn = false;
    for (const auto& [name, value] : opt.values) {
        if (name == "--header" || name == "--depth") {
            // columnNumber gives 0 for text that is not a whole number, so only a literal "0"
            // passes as zero; a repeated --header or --depth keeps the last value.
            int n = columnNumber(value);
            if (n == 0 && value != "0")
                return fail("import", name + " wants a whole number, not " + value);
            (name == "--header" ? settings.headerLines : settings.depthColumn) = n;
            continue;
        }
        // Each .EXT=COL item sets the column of that well slot; a repeated extension overwrites
        // the earlier column.
        for (const std::string& item : splitList(value)) {
            std::size_t eq = item.find('=');
            if (eq == std::string::npos)
                return fail("import", "--col wants .EXT=COL, not " + item);
            int slot = session.slotOf(item.substr(0, eq));
            if (slot == 0)
                return fail("import", "the well has no curve " + item.substr(0, eq) + "; it has " +
                                          wellCurves(session));
            const int column = columnNumber(item.substr(eq + 1));
            if (column < 1)
                return fail("import", "--col wants .EXT=COL with a column number from 1, not " + item);
            settings.columns[static_cast<std::size_t>(slot - 1)] = column;
            anyColumn = true;
        }
    }
    // "0" parses, but a depth column must be 1 or more.
    if (settings.depthColumn <= 0)
        return fail("import", "--depth COL is needed");
    if (!anyColumn)
        return fail("import", "--col .EXT=COL,... is needed: which column feeds which curve of the well");
    AsciiImportResult result;
    Status s = AsciiImportFile(args[1], session, settings, nullptr, result);
    printDiagnostics(result.diagnostics);
    if (!s)
        return fail("import", s.message());
    // Nothing written is a failure, with the depths read as the reason.
    if (result.linesWritten == 0)
        return fail("import",
                    nothingWritten(result.linesRead, "lines", result.shallowest, result.deepest, session));
    std::printf("%ld lines read, %ld written\n", result.linesRead, result.linesWritten);
    std::printf("%s\n", result.steps.summary().c_str());
    return 0;
}

int runImportQdumpCommand(const std::filesystem::path&, const std::vector<std::string>& args) {
    const char* usage = "usage: zelcli import-qdump WELLDIR FILE [--dual]";
    if (args.size() < 2)
        return fail("import", usage);
    Options opt;
    std::string error;
    if (!parseOptions(args, {}, {"--dual"}, opt, error))
        return fail("import", error + "\n" + usage);
    WellLock lock;
    WellSession session;
    if (!openWell(args[0], lock, session, error))
        return fail("import", error);
    // --dual is the only flag accepted, so any flag selects the dual kind.
    QdumpKind kind = opt.flags.empty() ? QdumpKind::Single : QdumpKind::Dual;
    QdumpResult result;
    Status s = QdumpImportFile(args[1], session, kind, nullptr, result);
    if (!s)
        return fail("import", s.message());
    std::printf("%s\n", QdumpDoneMessage(kind).c_str());
    return 0;
}

} // namespace zel
