#include "import/cli/ImportCommands.h"

#include <cctype>
#include <cstdio>

#include "import/AsciiImport.h"
#include "import/LasHeader.h"
#include "import/LasImport.h"
#include "import/LasPairing.h"
#include "import/QdumpImport.h"
#include "platform/Console.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellLock.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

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

int runImportLasCommand(const std::filesystem::path&, const std::vector<std::string>& args) {
    const char* usage =
        "usage: zelcli import-las WELLDIR FILE [--set NAME] --depth MNEM --pair MNEM=.EXT,...";
    if (args.size() < 2)
        return fail("import", usage);
    Options opt;
    std::string error;
    if (!parseOptions(args, {"--set", "--depth", "--pair"}, {}, opt, error))
        return fail("import", error + "\n" + usage);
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
    const std::vector<LasCurve>& curves = header.sets[set].curves;
    LasPairing pairing;
    pairing.setExtensions(session.curveExtensions);
    pairing.setCurves(curves);
    for (const auto& [name, value] : opt.values) {
        std::vector<std::pair<std::string, int>> wanted;
        if (name == "--set") {
            continue;
        } else if (name == "--depth") {
            wanted.emplace_back(value, kDepthSlot);
        } else {
            for (const std::string& item : splitList(value)) {
                std::size_t eq = item.find('=');
                if (eq == std::string::npos)
                    return fail("import", "--pair wants MNEM=.EXT, not " + item);
                std::string ext = item.substr(eq + 1);
                int slot = session.slotOf(ext);
                if (slot == 0)
                    return fail("import", "the well has no curve " + ext);
                wanted.emplace_back(item.substr(0, eq), slot);
            }
        }
        for (const auto& [mnem, slot] : wanted) {
            int curve = findCurve(curves, mnem);
            if (curve < 0)
                return fail("import", "the data set " + header.label(set) + " has no curve " + mnem);
            if (curves[static_cast<std::size_t>(curve)].text)
                return fail("import", "the curve " + mnem + " holds texts, not numbers");
            if (pairing.pairedSlot(curve) != kNoSlot)
                return fail("import", "the curve " + mnem + " is paired twice");
            if (!pairing.pair(curve, slot))
                return fail("import", "the slot " + pairing.slotText(slot) + " is paired twice");
        }
    }
    LasImportResult result;
    Status s = ImportLASFile(args[1], pairing.slotList(), session, nullptr, result, set);
    printDiagnostics(result.diagnostics);
    if (!s)
        return fail("import", s.message());
    if (offered.size() > 1)
        std::printf("data set %s: ", header.label(set).c_str());
    std::printf("%ld rows read, %ld written, %ld outside the depth range\n", result.rowsRead,
                result.rowsWritten, result.rowsOutside);
    return 0;
}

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
    for (const auto& [name, value] : opt.values) {
        if (name == "--header" || name == "--depth") {
            int n = columnNumber(value);
            if (n == 0 && value != "0")
                return fail("import", name + " wants a whole number, not " + value);
            (name == "--header" ? settings.headerLines : settings.depthColumn) = n;
            continue;
        }
        for (const std::string& item : splitList(value)) {
            std::size_t eq = item.find('=');
            if (eq == std::string::npos)
                return fail("import", "--col wants .EXT=COL, not " + item);
            int slot = session.slotOf(item.substr(0, eq));
            if (slot == 0)
                return fail("import", "the well has no curve " + item.substr(0, eq));
            settings.columns[static_cast<std::size_t>(slot - 1)] = columnNumber(item.substr(eq + 1));
        }
    }
    if (settings.depthColumn <= 0)
        return fail("import", "--depth COL is needed");
    AsciiImportResult result;
    Status s = AsciiImportFile(args[1], session, settings, nullptr, result);
    printDiagnostics(result.diagnostics);
    if (!s)
        return fail("import", s.message());
    std::printf("%ld lines read, %ld written\n", result.linesRead, result.linesWritten);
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
    QdumpKind kind = opt.flags.empty() ? QdumpKind::Single : QdumpKind::Dual;
    QdumpResult result;
    Status s = QdumpImportFile(args[1], session, kind, nullptr, result);
    if (!s)
        return fail("import", s.message());
    std::printf("%s\n", QdumpDoneMessage(kind).c_str());
    return 0;
}

} // namespace zel
