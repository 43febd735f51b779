// Sending and receiving a 1,000-step interval of a 100,000-step well with eight curves.
// Run by hand: build/bench/transfer_xmt_bench
#include <benchmark/benchmark.h>

#include "transfer/archive/ZipArchiver.h"
#include "transfer/xmt/XmtReceive.h"
#include "transfer/xmt/XmtSend.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/TextRecords.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// 100,000 steps of 1 m from 0 to 99,999 m (the deepest range a well header may hold) with eight
// curves, a description every 40 steps and an engineering note every 100.
WellSession writeBigWell(const std::filesystem::path& dir) {
    testing::SmallWell w;
    w.top = 0;
    w.bottom = 99999;
    w.scale = 240;
    w.curves = {".GAS", ".ROP", ".GAMMA", ".TVD", ".SONIC", ".SP", ".CNL", ".FDC"};
    WellPaths p = testing::writeSmallWell(dir, w);
    WellSession s;
    s.dataPath = p.data;
    s.headerPath = p.header;
    if (!loadWellFiles(s))
        std::abort();
    std::vector<DepthRecord> records(100000);
    Bytes litho, eng;
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (k % 40 == 0) {
            LithoTextRecord t;
            t.InUse = -1;
            t.Text.set("ss lt gy vf-f gr sbrnd w srt calc cmt tr glauc p-fr intgr por " + std::to_string(k));
            litho.resize(litho.size() + LithoTextRecord::kSize);
            t.encode(litho.data() + litho.size() - LithoTextRecord::kSize);
            records[k].LithoTextRecNo = static_cast<std::int16_t>(litho.size() / LithoTextRecord::kSize);
        }
        if (k % 100 == 0) {
            EngTextRecord t;
            t.InUse = -1;
            t.Text.set("trip for bit " + std::to_string(k));
            eng.resize(eng.size() + EngTextRecord::kSize);
            t.encode(eng.data() + eng.size() - EngTextRecord::kSize);
            records[k].EngTextRecNo[0] = static_cast<std::int16_t>(eng.size() / EngTextRecord::kSize);
        }
    }
    if (!writeDepthRecords(s.dataPath, 1, records) || !fileio::writeWhole(s.file(".ltxt"), litho) ||
        !fileio::writeWhole(s.file(".etxt"), eng))
        std::abort();
    return s;
}

struct BigWell {
    testing::TempDir tmp;
    WellSession site = writeBigWell(tmp.path() / "site" / "BIG");
    WellSession office = writeBigWell(tmp.path() / "office" / "BIG");
};

BigWell& bigWell() {
    static BigWell w;
    return w;
}

// The interval 1,000 steps deep into the well.
double fromDepth(const WellSession& s) {
    return s.top() + 50000 * s.step;
}

void BM_SendThousandSteps(benchmark::State& state) {
    BigWell& w = bigWell();
    ZipArchiver archiver;
    const double from = fromDepth(w.site), to = from + 999 * w.site.step;
    for (auto _ : state) {
        XmtSendResult result;
        if (!writeTransmission(w.site, from, to, w.tmp.path() / "send", result) || result.steps != 1000)
            state.SkipWithError("send failed");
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
    if (!writeTransmission(w.site, from, to, w.tmp.path() / "send-r", result) ||
        !StoreXMT(w.tmp.path() / "send-r", w.tmp.path() / "r.zip", archiver, "pw",
                  ArchiveEncryption::Aes256)) {
        state.SkipWithError("no transmission to receive");
        return;
    }
    for (auto _ : state) {
        XmtReceivePlan plan;
        if (!LoadXMT(zel::localFileSystem(), w.tmp.path() / "r.zip", w.tmp.path() / "recv", archiver, "pw") ||
            !receiveTransmission(w.office, w.tmp.path() / "recv", plan))
            state.SkipWithError("receive failed");
    }
}
BENCHMARK(BM_ReceiveThousandSteps)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zel

BENCHMARK_MAIN();
