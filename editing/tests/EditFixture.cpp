/*
 * Builds the editing tests' well on disk and wraps a LogView and a LogEditing around it, with
 * helpers that paint the picture and read the files back. writeEditWell adds to the small well a
 * TVD curve definition, a scale table entry, TVD samples all at 1050, and empty .ltxt and .etxt
 * files. The EditWell constructor writes the well, opens it in the view and scrolls, which also
 * paints once. repaint fills paint, which tests read for labels. fileRecord commits the window
 * before reading, so it always sees what an edit wrote.
 */
#include "editing/tests/EditFixture.h"

#include <fstream>
#include <iterator>

#include "wellstore/CurveDefinition.h"
#include "wellstore/CurveFile.h"
#include "wellstore/CurveSlotFiles.h"
#include "wellstore/FileIO.h"
#include "wellstore/ScaleTable.h"

namespace zel::editing::testing {

std::filesystem::path writeEditWell(const std::filesystem::path& parent) {
    zel::testing::SmallWell shape;
    shape.top = 1000;
    shape.bottom = 1099;
    const WellPaths paths = zel::testing::writeSmallWell(parent / "EDITWELL", shape);
    CurveDefinitions defs{};
    // The TVD definition goes in slot 3 of the definitions.
    CurveDefinition& tvd = defs[3];
    tvd.Track = 2;
    tvd.Label.set("TVD");
    tvd.Linear = -1;
    tvd.GraphType = 0; // block: the path line of a step is its own point
    tvd.PointsPerStep = 3;
    tvd.PlotCurve = -1;
    tvd.Aggregation = 1;
    writeCurveDefinitions(withSuffix(paths.data, ".Curves"), defs);
    ScaleTable scales;
    scales.at(ScaleTable::Start, 1, 4).set("1000");
    scales.at(ScaleTable::Stop, 1, 4).set("1100");
    scales.at(ScaleTable::Range, 1, 4).set("1100-1000");
    writeScaleTable(withSuffix(paths.data, ".scales"), scales);
    // Every sample is 1050, so the well path stays at one depth on the scale written above.
    writeCurveSamples(withSuffix(paths.data, ".TVD"), 0, std::vector<float>(10 * 100, 1050.0f));
    // Both text files start empty, so the first text takes record 1 and an undo can shrink the
    // file back to nothing.
    fileio::writeWhole(withSuffix(paths.data, ".ltxt"), Bytes{});
    fileio::writeWhole(withSuffix(paths.data, ".etxt"), Bytes{});
    return parent / "EDITWELL";
}

EditWell::EditWell(std::int64_t scroll, int visibleSteps) {
    writeEditWell(dir.path());
    paths = wellPathsFor(dir.path() / "EDITWELL");
    // The width is 15 pixels for each visible step plus kWidthExtra; for the default 20 steps that
    // is 300 plus the extra.
    view.resize(15 * visibleSteps + LogView::kWidthExtra, 700);
    view.openDirectory(dir.path() / "EDITWELL");
    view.resize(15 * visibleSteps + LogView::kWidthExtra, 700);
    scrollTo(scroll);
}

void EditWell::repaint() {
    render::RecordingSurface s(15 * view.visibleSteps(), 661);
    render::RenderResources resources;
    render::paintLog(s, render::frameOf(view, s.width(), s.height()), bitmaps.lookup(), resources, paint);
}

void EditWell::scrollTo(std::int64_t v) {
    view.scrollTo(v);
    // Scrolling changes which labels are visible, so the labels must be reloaded before the
    // repaint.
    paint.labelsNeedReloading = true;
    repaint();
}

DepthRecord EditWell::fileRecord(std::int64_t step) {
    // Commit first so that edits still held in the record window reach the data file. The step is
    // 0-based and the read takes step + 1.
    view.commit();
    std::vector<DepthRecord> r;
    readDepthRecords(paths.data, step + 1, 1, r);
    return r.at(0);
}

DepthRecord& EditWell::windowRecord(std::int64_t step) {
    // The window holds only a run of steps, so the index is the step less the window's first step.
    return view.window().at(static_cast<int>(step - edit.well().firstStep()));
}

LithoTextRecord EditWell::litho(std::int64_t record) {
    LithoTextRecord t;
    readLithoText(file(".ltxt"), record, t);
    return t;
}

EngTextRecord EditWell::eng(std::int64_t record) {
    EngTextRecord t;
    readEngText(file(".etxt"), record, t);
    return t;
}

std::map<std::string, std::string> EditWell::snapshot() const {
    std::map<std::string, std::string> files;
    // Every entry of the well directory is read whole in binary, so any byte change in any file
    // shows up in a comparison.
    for (const auto& e : std::filesystem::directory_iterator(paths.data.parent_path())) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

} // namespace zel::editing::testing
