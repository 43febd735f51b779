#include "editing/dictionary/cli/ExpandCommand.h"

#include <iostream>

#include "editing/dictionary/DictionaryFile.h"
#include "editing/dictionary/ExpandSamples.h"
#include "platform/Console.h"
#include "session/numbers/NumberParsing.h"
#include "wellstore/Ansi.h"
#include "wellstore/OpenWell.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellLock.h"

namespace zel {
namespace {

constexpr const char* kUsage = "usage: zelcli expand WELLDIR --from F --to T";

bool readNumber(const std::string& text, double& out) {
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos || !(std::isdigit(static_cast<unsigned char>(text[b])) || text[b] == '.' ||
                                    text[b] == '-' || text[b] == '+'))
        return false;
    out = leadingNumber(text);
    return true;
}

} // namespace

int runExpandCommand(const std::filesystem::path& programDir, const std::vector<std::string>& args) {
    if (args.empty())
        return fail("expand", kUsage);
    std::optional<double> from, to;
    for (std::size_t i = 1; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return fail("expand", "option " + args[i] + " needs a value; " + kUsage);
        double v = 0;
        if (!readNumber(args[i + 1], v))
            return fail("expand", "not a depth: " + args[i + 1]);
        if (args[i] == "--from")
            from = v;
        else if (args[i] == "--to")
            to = v;
        else
            return fail("expand", "unknown option " + args[i] + "; " + kUsage);
    }
    if (!from || !to)
        return fail("expand", kUsage);

    // The expansion files are the well's: not while a window holds it open and writes them.
    WellLock lock;
    if (Status s = WellLock::exclusive(args[0], lock); !s)
        return fail("expand", s.message());
    WellSession well;
    if (Status s = openWellFolder(args[0], well); !s)
        return fail("expand", s.message());

    Dictionary dictionary;
    std::vector<DictionaryIssue> issues;
    const auto dictionaryFile = programDir / kDictionaryFileName;
    if (Status s = LoadDictionary(dictionaryFile, dictionary, &issues); !s)
        return fail("expand",
                    "the dictionary " + dictionaryFile.string() + " cannot be read: " + s.message());
    if (!issues.empty())
        std::cerr << "zelcli expand: " << describeDictionaryIssues(dictionaryFile, {}, issues) << "\n";

    const double f = expandIntervalDepth(*from, well.step), t = expandIntervalDepth(*to, well.step);
    ListMissingWords missing;
    ExpandedSamples result;
    if (Status s = expandSamples(well, f, t, dictionary, missing, &result); !s)
        return fail("expand", kExpandError + s.message());
    std::cout << "expanded " << result.lines.size() << " descriptions of " << f << " to " << t << " into "
              << well.file(".SPL1").string() << "\n";
    if (!missing.words().empty()) {
        std::cout << "words missing from the dictionary, written as they stand:\n";
        for (const auto& w : missing.words())
            std::cout << "  " << ansi::toUtf8(w) << "\n";
    }
    return 0;
}

} // namespace zel
