// Live feed speed.
//   ParseFrames: frames of ten lines (depth and nine values) split out of a byte stream read in
//     4 KB pieces, per second on one core (goal: 200,000 or more).
//   FrameToCurveFile: the time from a frame's "!!" leaving a TCP connection on 127.0.0.1 to its
//     sample being in the curve file, with the feed running on its own thread, one frame a
//     second as a real unit sends them (goal: 50 ms or less).
//       build/bench/wits_bench [--benchmark_filter=ParseFrames]
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <thread>

#include "fuzz/ScratchWell.h"
#include "platform/testing/LoopbackTcp.h"
#include "platform/testing/TempFolder.h"
#include "wellstore/Coding.h"
#include "wellstore/CurveFile.h"
#include "wits/FrameText.h"
#include "wits/WitsReader.h"
#include "wits/link/LiveFeed.h"

namespace {

std::string tenLineFrames(int frames) {
    std::string s;
    const std::uint16_t codes[] = {113, 140, 1212, 1213, 1214, 1215, 1216, 1217, 1218};
    for (int i = 0; i < frames; ++i) {
        zel::WitsValues v;
        v.emplace_back(108, 2500 + i * 0.01);
        for (std::size_t c = 0; c < std::size(codes); ++c)
            v.emplace_back(codes[c], static_cast<double>((i * 37 + c * 11) % 5000) / 100.0);
        zel::appendWitsFrame(s, v);
    }
    return s;
}

void ParseFrames(benchmark::State& state) {
    const int frames = 100000;
    const std::string stream = tenLineFrames(frames);
    std::uint64_t total = 0;
    for (auto _ : state) {
        zel::WitsReader reader;
        std::uint64_t got = 0;
        for (std::size_t at = 0; at < stream.size(); at += 4096)
            reader.feed(std::string_view(stream).substr(at, 4096),
                        [&](const zel::WitsFrame& f) { got += f.readings.size() == 10; });
        if (got != static_cast<std::uint64_t>(frames))
            state.SkipWithError("frames were lost");
        total += got;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(total));
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
    state.counters["MB_per_s"] = benchmark::Counter(
        static_cast<double>(stream.size()) * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(ParseFrames)->Unit(benchmark::kMillisecond);

void FrameToCurveFile(benchmark::State& state) {
    const auto dir = zel::testing::makeTempFolder("zel-wits-bench-");
    const zel::WellSession well =
        zel::makeScratchWell(dir, 1000, 3000, {".ROP", ".GAS", "", "", "", "", "", ""});
    zel::SteadyClock clock;
    zel::LiveWriter writer(well, zel::defaultWitsMap(), zel::localFileSystem(), clock);
    writer.open();
    zel::LinkTarget target;
    target.kind = zel::LinkKind::TcpServer;
    target.host = "127.0.0.1";
    zel::LiveFeed feed(target, writer, clock);
    feed.start();
    int port = 0;
    for (int i = 0; i < 500 && !port; ++i) {
        const std::string link = feed.status().link;
        if (link.rfind("listening on ", 0) == 0)
            port = std::stoi(link.substr(link.rfind(':') + 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    zel::testing::TcpConnection sock;
    if (port)
        sock = zel::testing::TcpConnection::connectTo(static_cast<std::uint16_t>(port), true);
    std::unique_ptr<zel::File> gas;
    if (!sock.open() || !zel::localFileSystem().open(well.file(".GAS"), zel::OpenMode::Read, gas)) {
        state.SkipWithError("cannot connect to the feed");
        return;
    }
    int i = 0;
    double longest = 0;
    auto next = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::this_thread::sleep_until(next);
        next += std::chrono::seconds(1);
        const double depth = 1100 + i * 0.1, value = 10 + i;
        std::string text;
        zel::appendWitsFrame(text, {{108, depth}, {113, 5}, {140, value}});
        const std::int64_t index = i; // 1100 is sample 1000 of a well from 1000, step 1
        ++i;
        const auto sent = std::chrono::steady_clock::now();
        (void)sock.writeAll(text.data(), text.size());
        std::uint8_t b[4];
        for (;;) {
            std::size_t got = 0;
            if (gas->readAt(static_cast<std::uint64_t>(1000 + index) * 4, 4, b, got) && got == 4 &&
                zel::getF32(b) == static_cast<float>(value))
                break;
            if (std::chrono::steady_clock::now() - sent > std::chrono::seconds(5)) {
                state.SkipWithError("the sample did not arrive");
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        longest = std::max(longest, took);
        state.SetIterationTime(took);
    }
    state.counters["longest_ms"] = longest * 1000;
    gas.reset();
    sock.close();
    feed.stop();
    std::filesystem::remove_all(dir);
}
BENCHMARK(FrameToCurveFile)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
