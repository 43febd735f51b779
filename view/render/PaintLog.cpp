/*
 * Drives one repaint of the log picture. LoadGrid reads the grid bitmap once into RenderResources.
 * paintLog clears the surface and tiles the grid, then calls the band painters in a fixed order,
 * so later bands draw over earlier ones. PlotDataPoints refills state.plot before the lithology,
 * oil stain, porosity and TVD calls that are given it. LogPaintState carries the labels, the
 * editor's record and the re-entrancy flag from one repaint to the next.
 */
#include "view/render/PaintLog.h"

#include "session/LogView.h"
#include "view/render/PlotCurves.h"

namespace zel::render {

Status LoadGrid(const std::filesystem::path& programDir, RenderResources& resources) {
    auto file = findProgramFile(programDir, "horzgrid.bmp");
    if (!file)
        return Status::notFound("File not found: " + (programDir / "horzgrid.bmp").string());
    // A 0 x 0 bitmap that readBmp fills. resources.grid is replaced only when the read succeeds,
    // so a failed read leaves the previous grid in place.
    Bitmap grid(0, 0);
    if (Status s = readBmp(*file, grid); !s)
        return s;
    resources.grid = std::move(grid);
    return Status::success();
}

void paintLog(LogSurface& surface, const LogFrame& frame, const SymbolBitmaps& bitmaps,
              const RenderResources& resources, LogPaintState& state) {
    // A paint request made while one is running returns at once. Nothing clears the flag on an
    // early exit, so every path below must reach the reset at the end.
    if (state.painting)
        return;
    state.painting = true;

    if (state.labelsNeedReloading) {
        state.labels.hideAll();
        UpdateLithologyTextColumn(frame, state.labels);
        state.labelsNeedReloading = false;
        // This runs only on the reload pass. Only a label that matches both the editor's file and
        // its record number is hidden, and its record is set to 0.
        if (state.editedRecord > 0)
            for (DisplayLabel& l : state.labels.labels())
                if (l.visible && l.file == state.editedFile && l.record == state.editedRecord) {
                    l.visible = false;
                    l.record = 0;
                }
    }
    surface.fillRect(0, 0, surface.width(), surface.height(), kWhite);
    drawGrid(surface, frame, resources.grid);

    UpdateRoundnessColumn(surface, frame, bitmaps, 0);
    UpdateSortingColumn(surface, frame, bitmaps, 0);
    UpdatePercentPorosityColumn(surface, frame, resources.percentPor, kWholeBand);
    UpdateGrainsizeColumn(surface, frame, resources.grainsize, kWholeBand);
    UpdateDepthColumn(surface, frame, bitmaps);
    UpdateFrameWorkColumn(surface, frame, 0);

    PlotDataPoints(surface, frame, state.plot);

    UpdateLithologyColumn(surface, frame, bitmaps, state.plot, state.leftButtonHeld);
    UpdateOilStainColumn(surface, frame, bitmaps, state.plot);
    UpdatePorosityColumn(surface, frame, bitmaps, state.plot);

    PlotTVDPoints(surface, frame, state.plot);
    state.painting = false;
}

void paintLog(LogSurface& surface, const LogView& view, const SymbolCatalog& catalog,
              const RenderResources& resources, LogPaintState& state) {
    paintLog(surface, frameOf(view, surface.width(), surface.height()), bitmapsOf(catalog), resources, state);
}

EditorPlacement placeTextEditor(std::int64_t editorStep, std::int64_t scroll, int lastIndex) {
    const std::int64_t lookBack = RecordWindow::kLookBack;
    // The bounds are strict. With v = 100 and W = 60 the editor stays for 89 < step < 149. Step 95
    // gives x = 15 x (95 - 100) = -75, left of the picture's edge.
    if (editorStep > scroll - lookBack && editorStep < scroll + lastIndex - lookBack)
        return {static_cast<int>(kStepPixels * (editorStep - scroll)), false};
    return {-165, true};
}

} // namespace zel::render
