// The paint handler of the log picture: every band, the curves and the well path, in order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "catalogs/Bitmap.h"
#include "catalogs/SymbolCatalog.h"
#include "platform/Status.h"
#include "view/render/Columns.h"
#include "view/render/CurvePlotBuffer.h"
#include "view/render/DisplayLabels.h"
#include "view/render/LogFrame.h"
#include "view/render/LogSurface.h"

namespace zel {
class LogView;
}

namespace zel::render {

// Pictures the paint handler copies from, made once at start-up.
struct RenderResources {
    Bitmap grid{0, 0};                              // "horzgrid.bmp" of the program directory
    Bitmap percentPor = makePercentPorBackground(); // `PercentPor`
    Bitmap grainsize = makeGrainsizeBackground();   // `Grainsize`
};

// Loads the grid picture "horzgrid.bmp" from the program directory (`LoadGrid`).
Status LoadGrid(const std::filesystem::path& programDir, RenderResources& resources);

// The main window's drawing state that outlives one repaint.
struct LogPaintState {
    CurvePlotBuffer plot;            // filled by every repaint; read by the editing of the lithology track
    LabelPool labels;                // the display labels
    bool labelsNeedReloading = true; // set after every reload of the record window
    bool leftButtonHeld = false;     // erased lithology (code 34) shows while painting
    bool painting = false;           // re-entrancy guard
    // The text record open in the text editor: the editor shows it, so its label does not.
    TextFile editedFile = TextFile::Litho;
    std::int64_t editedRecord = 0; // 0: none
};

// One repaint: rebuilds the labels when they need reloading, tiles the grid, draws roundness,
// sorting, percent porosity, grain size, the depth column and the Sneider index, the curves, the
// lithology with its symbols, oil stain, porosity type and finally the well path. The labels are
// not drawn: the window shows them as widgets (drawLabels puts them into an image).
void paintLog(LogSurface& surface, const LogFrame& frame, const SymbolBitmaps& bitmaps,
              const RenderResources& resources, LogPaintState& state);
void paintLog(LogSurface& surface, const LogView& view, const SymbolCatalog& catalog,
              const RenderResources& resources, LogPaintState& state);

// Where the open text editor goes on a repaint: its step is visible when it lies strictly between
// v - 11 and v + W - 11; then x = 15 x (step - v). Otherwise it moves to x = -165 and is closed.
struct EditorPlacement {
    int x = 0;
    bool close = false;
};
EditorPlacement placeTextEditor(std::int64_t editorStep, std::int64_t scroll, int lastIndex);

} // namespace zel::render
