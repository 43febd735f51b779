// One edit from the pointer event to the repainted column, in the main window on a long well
// (100,000 steps, eight curves): a press that places a lithology, and one step of a paint drag.
// Run by hand: build/bench/editing_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <filesystem>
#include <memory>

#include "app/ProgramWiring.h"
#include "demo/DemoWell.h"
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
        // The start of the well, where the path runs through the picture (further on, the demo
        // well's path leaves the visible depths and a press there places nothing).
        window->view().scrollTo(0);
        settle();
        // The well path the presses aim at comes from the last paint.
        window->logPicture()->repaint();
        settle();
        editor = window->findChild<ui::LogEditor*>();
        // The lithology mode, as its menu entry sets it.
        window->findChild<QAction*>("MnuMode(0)")->trigger();
        settle();
    }
    ~Scene() {
        window.reset();
        std::filesystem::remove_all(dir);
    }
    static void settle() { QApplication::processEvents(); }
    ui::LogPicture* picture() { return window->logPicture(); }
    // The record shown at a visible step.
    const DepthRecord& recordAt(int step) const {
        const LogView& view = window->view();
        return view.window().at(RecordWindow::firstVisibleIndex(view.scrollValue()) + step);
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(type, at, picture()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(picture(), &e);
    }
    // A point 20 pixels below the well path at a visible step: in the lithology band (y 181 to 480)
    // where the demo well's path starts, near the band's top.
    QPoint below(int step) { return {15 * step + 7, static_cast<int>(editor->domain().pathLine(step)) + 20}; }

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
        st.PauseTiming();
        s.window->findChild<QAction*>(i % 2 ? "MnuSymLith(3)" : "MnuSymLith(19)")->trigger();
        Scene::settle();
        st.ResumeTiming();
        const QPoint at = s.below(10 + i % 20);
        s.send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Scene::settle(); // the repaint
        st.PauseTiming();
        s.send(QEvent::MouseButtonRelease, at, Qt::NoButton);
        Scene::settle();
        st.ResumeTiming();
        ++i;
    }
    // The last press must have placed its lithology, or the figure timed nothing.
    const int last = i - 1;
    if (last >= 0 && s.recordAt(10 + last % 20).LithLower != (last % 2 ? 3 : 19))
        st.SkipWithError("the press placed no lithology");
}

void BM_PaintDragStep(benchmark::State& st) {
    Scene& s = scene();
    s.window->findChild<QAction*>("MnuSymLith(7)")->trigger();
    Scene::settle();
    s.send(QEvent::MouseButtonPress, s.below(10), Qt::LeftButton);
    Scene::settle();
    int step = 10, dir = 1;
    for (auto _ : st) {
        if (step + dir > 40 || step + dir < 10)
            dir = -dir;
        step += dir;
        s.send(QEvent::MouseMove, s.below(step), Qt::LeftButton);
        Scene::settle();
    }
    s.send(QEvent::MouseButtonRelease, s.below(step), Qt::NoButton);
    Scene::settle();
    // The drag must have painted the steps it crossed.
    if (s.recordAt(step).LithLower != 7)
        st.SkipWithError("the drag painted no lithology");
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
