/*
 * Runs Expand Samples from the command line. It takes an exclusive lock on the well, opens it and
 * loads the dictionary from the program directory, then passes the --from and --to depths through
 * expandIntervalDepth. It then expands the interval with a ListMissingWords, so unknown words are
 * written unchanged and printed at the end instead of being asked about. Every failure goes
 * through fail() and gives a nonzero result.
 */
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

int runExpandCommand(const std::filesystem::path& programDir, const ParsedArgs& args) {
    const std::string& wellDir = args.positional(0);
    const std::optional<double> from = args.number("--from"), to = args.number("--to");

    // The expansion files are the well's: not while a window holds it open and writes them.
    WellLock lock;
    if (Status s = WellLock::exclusive(wellDir, lock); !s)
        return fail("expand", s.message());
    WellSession well;
    if (Status s = openWellFolder(wellDir, well); !s)
        return fail("expand", s.message());

    Dictionary dictionary;
    std::vector<DictionaryIssue> issues;
    const auto dictionaryFile = programDir / kDictionaryFileName;
    if (Status s = LoadDictionary(dictionaryFile, dictionary, &issues); !s)
        return fail("expand",
                    "the dictionary " + dictionaryFile.string() + " cannot be read: " + s.message());
    // A dictionary that loaded with left-out lines is still used, and the issues are only
    // reported; unlike ProgramDictionary::load, no backup copy is written here.
    if (!issues.empty())
        std::cerr << "zelcli expand: " << describeDictionaryIssues(dictionaryFile, {}, issues) << "\n";

    // The printed interval is the result of expandIntervalDepth, not the typed value: the command
    // test passes --from 1003.6 and the output reads 1000.
    const double f = expandIntervalDepth(*from, well.step), t = expandIntervalDepth(*to, well.step);
    ListMissingWords missing;
    ExpandedSamples result;
    std::unique_ptr<ProgressSink> progress = consoleProgressFor("expand", args.has("--quiet"));
    // The lock object stays in scope through the whole expansion, so the exclusive hold covers the
    // writing of the expansion files.
    if (Status s = expandSamples(well, f, t, dictionary, missing, &result, progress.get()); !s)
        return fail("expand", kExpandError + s.message());
    std::cout << "expanded " << result.lines.size() << " descriptions of " << f << " to " << t << " into "
              << well.file(".SPL1").string() << "\n";
    if (!missing.words().empty()) {
        std::cout << "words missing from the dictionary, written as they stand:\n";
        // The texts are ANSI bytes, so each word is converted to UTF-8 for the console.
        for (const auto& w : missing.words())
            std::cout << "  " << ansi::toUtf8(w) << "\n";
    }
    return 0;
}

} // namespace zel
