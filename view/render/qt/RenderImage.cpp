/*
 * Paints one frame into a new white RGB32 image through a QtLogSurface, then draws the labels
 * gathered in state when asked. The painter is ended before the image is returned.
 */
#include "view/render/qt/RenderImage.h"

namespace zel::render {

QImage renderLogImage(const LogFrame& frame, const SymbolBitmaps& bitmaps, const RenderResources& resources,
                      LogPaintState& state, const ImageOptions& options) {
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtLogSurface surface(painter, frame.width, frame.height, options.cache);
    paintLog(surface, frame, bitmaps, resources, state);
    if (options.withLabels)
        drawLabels(surface, state.labels);
    painter.end();
    return image;
}

} // namespace zel::render
