// Sending and receiving a 1,000-step interval of a 100,000-step demo well with eight curves.
// Run by hand: build/bench/transfer_xmt_bench
#include <benchmark/benchmark.h>

#include "demo/DemoWell.h"
#include "transfer/archive/ZipArchiver.h"
#include "transfer/xmt/XmtReceive.h"
#include "transfer/xmt/XmtSend.h"
#include "wellstore/OpenWell.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// Two copies of one demo well, 100,000 steps with eight curves: one to send from and one to
// receive into. A failed setup aborts, since no timing would then mean anything.
struct BigWell {
    testing::TempDir tmp;
    WellSession site, office;
    BigWell() {
        for (const char* side : {"site", "office"}) {
            std::filesystem::path dir = tmp.path() / side / "BIG";
            if (!writeDemoWell(dir, {100000, 8}))
                std::abort();
            WellSession& s = std::string(side) == "site" ? site : office;
            s.dataPath = dir / "BIG.well";
            s.headerPath = dir / "BIG.hdr";
            if (!loadWellFiles(s))
                std::abort();
        }
    }
};

// A function-local static, so the wells are built once on first use and shared by both benchmarks,
// outside their timed loops.
BigWell& bigWell() {
    static BigWell w;
    return w;
}

// The interval 1,000 steps deep into the well.
double fromDepth(const WellSession& s) {
    // The interval starts 50,000 steps below the top of the well.
    return s.top() + 50000 * s.step;
}

void BM_SendThousandSteps(benchmark::State& state) {
    BigWell& w = bigWell();
    ZipArchiver archiver;
    // From plus 999 steps counts both ends, which gives the 1,000 steps that the send check
    // expects.
    const double from = fromDepth(w.site), to = from + 999 * w.site.step;
    for (auto _ : state) {
        XmtSendResult result;
        if (!writeTransmission(w.site, from, to, w.tmp.path() / "send", result) || result.steps != 1000)
            state.SkipWithError("send failed");
        // Removed each round, so the archive is always created at a path that holds no file.
        std::filesystem::remove(w.tmp.path() / "t.zip");
        if (!StoreXMT(w.tmp.path() / "send", w.tmp.path() / "t.zip", archiver, "pw",
                      ArchiveEncryption::Aes256))
            state.SkipWithError("archive failed");
    }
}
BENCHMARK(BM_SendThousandSteps)->Unit(benchmark::kMillisecond);

void BM_ReceiveThousandSteps(benchmark::State& state) {
    BigWell& w = bigWell();
    ZipArchiver archiver;
    const double from = fromDepth(w.site), to = from + 999 * w.site.step;
    XmtSendResult result;
    std::filesystem::remove(w.tmp.path() / "r.zip");
    // The transmission is made once before the loop, so only extraction and receive are timed;
    // each round writes the same interval into the office well again.
    if (!writeTransmission(w.site, from, to, w.tmp.path() / "send-r", result) ||
        !StoreXMT(w.tmp.path() / "send-r", w.tmp.path() / "r.zip", archiver, "pw",
                  ArchiveEncryption::Aes256)) {
        state.SkipWithError("no transmission to receive");
        return;
    }
    for (auto _ : state) {
        XmtReceivePlan plan;
        if (!LoadXMT(w.tmp.path() / "r.zip", w.tmp.path() / "recv", archiver, "pw") ||
            !receiveTransmission(w.office, w.tmp.path() / "recv", plan))
            state.SkipWithError("receive failed");
    }
}
BENCHMARK(BM_ReceiveThousandSteps)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zel

BENCHMARK_MAIN();
