// Live feed in the window: the time from a frame's "!!" leaving a TCP connection on 127.0.0.1 to
// the end of the repaint of the log picture that shows its sample, with the main window on the
// offscreen platform, the feed on its own thread, one frame a second as a real unit sends them
// (goal: 100 ms or less). The window is the full configuration's, a new well 1000 to 3000 m at
// 1:240, the gas track plotted.
//       QT_QPA_PLATFORM=offscreen build/bench/wits_window_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>

#include "app/ProgramWiring.h"
#include "platform/testing/LoopbackTcp.h"
#include "platform/testing/ProgramDirCopy.h"
#include "platform/testing/ScriptedGateway.h"
#include "session/numbers/NumberParsing.h"
#include "view/ui/LogPicture.h"
#include "view/ui/MainScreen.h"
#include "wells/create/CreateWell.h"
#include "wellstore/CurveFile.h"
#include "wits/FrameText.h"
#include "wits/ui/LiveFeedControl.h"

namespace {

void FrameToRepaintedTrack(benchmark::State& state) {
    using namespace zel;
    testing::ProgramDirCopy home(ZEL_PROGRAM_DIR);
    testing::SilentGateway gateway;
    CreateWellRequest r;
    r.paths = wellPathsFor(home.path() / "BENCH", LogKind::Well);
    r.top = 1000;
    r.bottom = 3000;
    std::filesystem::create_directories(home.path() / "BENCH");
    WellSession made;
    if (!createWell(
            r, made, gateway,
            [] { return CurveExtensions{".GAS", ".ROP", ".GAMMA", ".TVD", "", "", "", ""}; }, home.path())) {
        state.SkipWithError("cannot create the well");
        return;
    }
    ui::MainScreen window(ui::MainScreenOptions{home.path(), true, &gateway});
    if (!ui::startProgram(window)) {
        state.SkipWithError("cannot start the window");
        return;
    }
    window.show();
    for (QElapsedTimer t; !t.isValid() || t.elapsed() < 200;) {
        if (!t.isValid())
            t.start();
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    window.view().openDirectory(home.path() / "BENCH");
    auto* control = window.findChild<ui::LiveFeedControl*>();
    LiveFeedSetup setup;
    setup.transport = LinkKind::TcpServer;
    setup.listenAddress = "127.0.0.1:0";
    if (!control || !control->start(setup)) {
        state.SkipWithError("cannot start the feed");
        return;
    }
    int port = 0;
    QElapsedTimer wait;
    wait.start();
    while (!port && wait.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        const std::string link = control->status().link;
        if (link.rfind("listening on ", 0) == 0)
            port = std::stoi(link.substr(link.rfind(':') + 1));
    }
    testing::TcpConnection sock =
        port ? testing::TcpConnection::connectTo(static_cast<std::uint16_t>(port), true)
             : testing::TcpConnection();
    if (!sock.open()) {
        state.SkipWithError("cannot connect to the feed");
        return;
    }

    // The repaint that shows a frame's sample: the first one to end with the sample in the file.
    const WellSession& well = window.view().session();
    float awaited = kNoSample;
    std::int64_t awaitedIndex = 0;
    bool shown = false;
    QObject::connect(window.logPicture(), &ui::LogPicture::wellPainted, [&] {
        std::vector<float> v;
        if (!shown && readCurveSamples(well.file(".GAS"), awaitedIndex, 1, v) && v[0] == awaited)
            shown = true;
    });
    int i = 0;
    double longest = 0;
    auto next = std::chrono::steady_clock::now();
    for (auto _ : state) {
        while (std::chrono::steady_clock::now() < next)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        next += std::chrono::seconds(1);
        const double depth = 1005 + i * 0.3, value = 20 + (i % 7) * 10;
        ++i;
        awaited = static_cast<float>(value);
        awaitedIndex = sampleIndexFor(depth, well.header.TopDepth, well.step);
        shown = false;
        std::string text;
        appendWitsFrame(text, {{108, depth}, {113, 5}, {140, value}});
        const auto sent = std::chrono::steady_clock::now();
        (void)sock.writeAll(text.data(), text.size());
        while (!shown) {
            QApplication::processEvents(QEventLoop::AllEvents, 1);
            if (std::chrono::steady_clock::now() - sent > std::chrono::seconds(5)) {
                state.SkipWithError("the track was not repainted");
                break;
            }
        }
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        longest = std::max(longest, took);
        state.SetIterationTime(took);
    }
    state.counters["longest_ms"] = longest * 1000;
    sock.close();
    control->stop();
}
BENCHMARK(FrameToRepaintedTrack)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
