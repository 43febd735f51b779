// The bands of the log picture drawn from the record window: the depth column with its marks,
// the lithology and symbols along the well path, oil stain and porosity type, the two bit-set
// bands, roundness, sorting and the Sneider index. The editing code calls a single procedure to
// redraw one band after a change; the paint handler calls them all.
#pragma once

#include <functional>

#include "catalogs/Bitmap.h"
#include "catalogs/SymbolCatalog.h"
#include "view/render/CurvePlotBuffer.h"
#include "view/render/LogFrame.h"
#include "view/render/LogSurface.h"

namespace zel::render {

// Where the bands find the catalog bitmaps: the loaded catalog in the program, a table in tests.
// Returns nullptr for an empty slot, which draws nothing.
using SymbolBitmaps = std::function<const Bitmap*(CatalogFamily family, int code)>;
SymbolBitmaps bitmapsOf(const SymbolCatalog& catalog);

// Passed as the flag of a column procedure: redraw the whole band (-1 in the original controls).
inline constexpr int kWholeBand = -1;

// Band backgrounds, drawn once: percent porosity 840 x 55 (rows of 10 pixels, solid at 0 and 50),
// grain size 840 x 65 (solid at 0 and 60); vertical lines every 15 pixels, solid every 75.
Bitmap makePercentPorBackground();
Bitmap makeGrainsizeBackground();

void UpdateDepthColumn(LogSurface& s, const LogFrame& f, const SymbolBitmaps& bitmaps);
// Lithology patterns and symbols along the well path; code 34 is drawn only while the left button
// is held (it shows the erased steps while painting).
void UpdateLithologyColumn(LogSurface& s, const LogFrame& f, const SymbolBitmaps& bitmaps,
                           const CurvePlotBuffer& plot, bool leftButtonHeld);
void UpdateOilStainColumn(LogSurface& s, const LogFrame& f, const SymbolBitmaps& bitmaps,
                          const CurvePlotBuffer& plot);
void UpdatePorosityColumn(LogSurface& s, const LogFrame& f, const SymbolBitmaps& bitmaps,
                          const CurvePlotBuffer& plot);
// flag kWholeBand: the background across the whole width; otherwise only 45 pixels starting 15
// pixels left of pointerX.
void UpdatePercentPorosityColumn(LogSurface& s, const LogFrame& f, const Bitmap& background, int flag,
                                 int pointerX = 0);
void UpdateGrainsizeColumn(LogSurface& s, const LogFrame& f, const Bitmap& background, int flag,
                           int pointerX = 0);
// flag kWholeBand: the band is first filled white.
void UpdateRoundnessColumn(LogSurface& s, const LogFrame& f, const SymbolBitmaps& bitmaps, int flag);
void UpdateSortingColumn(LogSurface& s, const LogFrame& f, const SymbolBitmaps& bitmaps, int flag);
void UpdateFrameWorkColumn(LogSurface& s, const LogFrame& f, int flag);

// Tiles the grid picture across the picture: tiles 375 pixels apart, starting at
// x = -((r x 15) mod 375) with r = v + `TopDepth` rounded.
void drawGrid(LogSurface& s, const LogFrame& f, const Bitmap& grid);

// The y of the well path used for oil stain and porosity type at visible step i: the mean of
// steps i and i + 1 when the TVD curve is drawn point to point, else step i's own.
double symbolReferenceY(const LogFrame& f, const CurvePlotBuffer& plot, int i);

} // namespace zel::render
