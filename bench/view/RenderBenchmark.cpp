// One full repaint of the log picture into an image: the demo well and a long eight-curve well.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <memory>

#include "demo/DemoWell.h"
#include "platform/UserGateway.h"
#include "platform/testing/ScriptedGateway.h"
#include "session/LogView.h"
#include "view/render/qt/RenderImage.h"

namespace {

using namespace zel;

using zel::testing::SilentGateway;

struct Scene {
    explicit Scene(int steps, int curves) : view(gateway) {
        dir = std::filesystem::temp_directory_path() / ("zel-render-bench-" + std::to_string(steps));
        std::filesystem::remove_all(dir);
        writeDemoWell(dir / "BENCH", {steps, curves});
        catalog.load(ZEL_PROGRAM_DIR, true);
        render::LoadGrid(ZEL_PROGRAM_DIR, resources);
        view.resize(802, 700);
        view.openDirectory(dir / "BENCH");
        view.window().forgetPosition();
        view.scrollTo(steps / 2);
        view.window().forgetPosition();
    }
    ~Scene() { std::filesystem::remove_all(dir); }

    SilentGateway gateway;
    LogView view;
    SymbolCatalog catalog;
    render::RenderResources resources;
    render::LogPaintState state;
    render::BitmapImageCache cache;
    std::filesystem::path dir;
};

void repaint(benchmark::State& st, int steps, int curves) {
    Scene scene(steps, curves);
    const render::LogFrame frame = render::frameOf(scene.view, 772, 661);
    const auto bitmaps = render::bitmapsOf(scene.catalog);
    render::ImageOptions options;
    options.cache = &scene.cache;
    for (auto _ : st) {
        scene.state.labelsNeedReloading = true; // as after every scroll
        QImage img = render::renderLogImage(frame, bitmaps, scene.resources, scene.state, options);
        benchmark::DoNotOptimize(img.constBits());
    }
}

void BM_RepaintDemoWell(benchmark::State& st) {
    repaint(st, 2000, 4);
}
void BM_RepaintLongEightCurveWell(benchmark::State& st) {
    repaint(st, 100000, 8);
}

BENCHMARK(BM_RepaintDemoWell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintLongEightCurveWell)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
