// One edit from the pointer event to the repainted column, in the main window on a long well
// (100,000 steps, eight curves): a press that places a lithology, and one step of a paint drag.
// Run by hand: build/bench/editing_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <filesystem>
#include <memory>

#include "app/ProgramWiring.h"
#include "demo/DemoWell.h"
#include "editing/Selections.h"
#include "editing/ui/LogEditor.h"
#include "platform/testing/ScriptedGateway.h"
#include "view/ui/LogPicture.h"
#include "view/ui/MainScreen.h"

namespace {

using namespace zel;

using zel::testing::SilentGateway;

struct Scene {
    Scene() {
        dir = std::filesystem::temp_directory_path() / "zel-editing-bench";
        std::filesystem::remove_all(dir);
        writeDemoWell(dir / "BENCH", {100000, 8});
        window = std::make_unique<ui::MainScreen>(ui::MainScreenOptions{ZEL_PROGRAM_DIR, true, &gateway});
        ui::startProgram(*window);
        window->show();
        for (int i = 0; i < 10; ++i)
            settle();
        window->view().openDirectory(dir / "BENCH");
        window->view().scrollTo(50000);
        settle();
        editor = window->findChild<ui::LogEditor*>();
        editing::EditState& s = editor->domain().state();
        editing::CheckMode(s, 1);
        editing::CheckMenuItems(s, 1);
    }
    ~Scene() {
        window.reset();
        std::filesystem::remove_all(dir);
    }
    static void settle() { QApplication::processEvents(); }
    ui::LogPicture* picture() { return window->logPicture(); }
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(type, at, picture()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(picture(), &e);
    }
    // A point 20 pixels above the well path at a visible step.
    QPoint above(int step) { return {15 * step + 7, static_cast<int>(editor->domain().pathLine(step)) - 20}; }

    SilentGateway gateway;
    std::filesystem::path dir;
    std::unique_ptr<ui::MainScreen> window;
    ui::LogEditor* editor = nullptr;
};

std::unique_ptr<Scene> gScene;

Scene& scene() {
    if (!gScene)
        gScene = std::make_unique<Scene>();
    return *gScene;
}

void BM_PressPlacesLithology(benchmark::State& st) {
    Scene& s = scene();
    int i = 0;
    for (auto _ : st) {
        editing::CheckLitho(s.editor->domain().state(), i % 2 ? 3 : 19);
        const QPoint at = s.above(10 + i % 20);
        s.send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Scene::settle(); // the repaint
        st.PauseTiming();
        s.send(QEvent::MouseButtonRelease, at, Qt::NoButton);
        Scene::settle();
        st.ResumeTiming();
        ++i;
    }
}

void BM_PaintDragStep(benchmark::State& st) {
    Scene& s = scene();
    editing::CheckLitho(s.editor->domain().state(), 5);
    s.send(QEvent::MouseButtonPress, s.above(10), Qt::LeftButton);
    Scene::settle();
    int step = 10, dir = 1;
    for (auto _ : st) {
        if (step + dir > 40 || step + dir < 10)
            dir = -dir;
        step += dir;
        s.send(QEvent::MouseMove, s.above(step), Qt::LeftButton);
        Scene::settle();
    }
    s.send(QEvent::MouseButtonRelease, s.above(step), Qt::NoButton);
    Scene::settle();
}

BENCHMARK(BM_PressPlacesLithology)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintDragStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gScene.reset(); // the window goes before the application
    return 0;
}
