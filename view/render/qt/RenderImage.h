// The log picture painted into an image: for files, tests and benchmarks.
#pragma once

#include <QImage>

#include "view/render/PaintLog.h"
#include "view/render/qt/QtLogSurface.h"

namespace zel::render {

struct ImageOptions {
    bool withLabels = true;            // draw the display labels into the image
    BitmapImageCache* cache = nullptr; // keep converted bitmaps between images
};

// One repaint of the frame into a new white image of the frame's size.
QImage renderLogImage(const LogFrame& frame, const SymbolBitmaps& bitmaps, const RenderResources& resources,
                      LogPaintState& state, const ImageOptions& options = {});

} // namespace zel::render
