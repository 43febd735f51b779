// Expand Samples over 10,000 described steps with the installation's dictionary.
#include <benchmark/benchmark.h>

#include "editing/dictionary/DictionaryFile.h"
#include "editing/dictionary/ExpandSamples.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/OpenWell.h"
#include "wellstore/TextRecords.h"
#include "wellstore/tests/WellFixture.h"

namespace {

// Sets both the number of depth steps in the well (1000 to 10999) and the number of text records
// written.
constexpr int kDescriptions = 10000;

// Step i gets sample i % 5. Step 7 (depth 1007), for example, gets the third sample, "ls, crm buf,
// ...".
const char* const kSamples[] = {
    "ss, lt gy, vf gr, sbang sbrnd, wsrt, calc cmt, tr glau, pyr, fr intgr por, brt yel fluor, strmg cut.",
    "sh, dk gy brn, frm, blky, slty ip, carb, tr pyr.",
    "ls, crm buf, mcxln, chky ip, foss, crin frags, pp por, tt.",
    "sltst, gy, calc, arg, fri, occ vf ss lams, n nfluor.",
    "dol, lt brn, fxln sucr, intxln por, vugy ip, dd stn, dl gld fluor.",
};

// Holds the temporary folder, the open well and the loaded dictionary. tmp is declared first, so
// the folder exists before the session uses it and is removed last.
struct DescribedWell {
    zel::testing::TempDir tmp;
    zel::WellSession session;
    zel::Dictionary words;
    DescribedWell() {
        zel::WellPaths p = zel::testing::writeSmallWell(
            tmp.path() / "W", {1000, 1000 + kDescriptions - 1, 240, "meter", {".GAS"}});
        session.dataPath = p.data;
        session.headerPath = p.header;
        zel::loadWellFiles(session);
        std::vector<zel::DepthRecord> recs(kDescriptions);
        for (int i = 0; i < kDescriptions; ++i) {
            zel::LithoTextRecord r;
            r.InUse = -1;
            // Each text begins with its depth: i = 2 stores "1002 ls, crm buf, ...".
            r.Text.set(std::to_string(1000 + i) + " " + kSamples[i % 5]);
            zel::writeLithoText(session.file(".ltxt"), i + 1, r);
            // Depth record i points at text record i + 1, since text records are numbered from 1.
            // The largest number, 10000, fits in std::int16_t.
            recs[static_cast<std::size_t>(i)].LithoTextRecNo = static_cast<std::int16_t>(i + 1);
        }
        // All depth records are written in one call starting at record 1, after every text record
        // exists.
        zel::writeDepthRecords(session.dataPath, 1, recs);
        zel::LoadDictionary(std::filesystem::path(ZEL_SOURCE_DIR) / "editing/dictionary/data/zel.dic", words);
    }
};

void BM_ExpandSamples10000Descriptions(benchmark::State& state) {
    // Static, so the well and dictionary are built once, on the first call, and their cost stays
    // out of the timed iterations.
    static DescribedWell w;
    std::size_t missing = 0, lines = 0;
    for (auto _ : state) {
        // A fresh missing-words list and output on each iteration, so counts never add up across
        // runs.
        zel::ListMissingWords m;
        zel::ExpandedSamples out;
        zel::Status s = zel::expandSamples(w.session, w.session.top(), w.session.bottom(), w.words, m, &out);
        if (!s)
            state.SkipWithError(s.message().c_str());
        missing = m.words().size();
        lines = out.lines.size();
    }
    // The counters report the sizes from the last iteration only.
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["missingWords"] = static_cast<double>(missing);
}

BENCHMARK(BM_ExpandSamples10000Descriptions)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
