// The log picture's drawing surface over a QPainter: the window's log picture, images and files.
#pragma once

#include <cstdint>
#include <unordered_map>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "view/render/LogSurface.h"

namespace zel::render {

// The catalog bitmaps converted to images, kept between repaints. A bitmap is known by its
// address, size and a sample of its pixels; clear() when the bitmaps are rebuilt.
class BitmapImageCache {
  public:
    const QImage& imageOf(const Bitmap& bitmap);
    void clear() { entries_.clear(); }

  private:
    struct Entry {
        int width = 0, height = 0;
        std::uint64_t fingerprint = 0;
        QImage image;
    };
    std::unordered_map<const Bitmap*, Entry> entries_;
};

QImage toQImage(const Bitmap& bitmap);
QColor toQColor(Color color);

class QtLogSurface : public LogSurface {
  public:
    // Draws with the painter on a picture of the given size. Without a cache the surface keeps
    // its own for its lifetime.
    QtLogSurface(QPainter& painter, int width, int height, BitmapImageCache* cache = nullptr);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void lines(const std::vector<Segment>& segments, const Pen& pen) override;
    void polyline(const std::vector<PointF>& points, const Pen& pen) override;
    void fillRect(int x, int y, int w, int h, Color color) override;
    void text(double x, double y, std::string_view ansiText, int pointSize, Color color) override;
    void textBox(int x, int y, int w, int h, std::string_view ansiText, int pointSize, TextAlign align,
                 Color color) override;
    void blit(int x, int y, const Bitmap& bitmap, int sx, int sy, int w, int h) override;
    void setClipPolygon(const std::vector<PointF>& corners) override;
    void clearClip() override;
    using LogSurface::blit;

    // Only this part of the picture is being repainted: lines, boxes, images and clipped drawings
    // wholly outside it are not drawn.
    void cullTo(const QRect& r) { cull_ = r; }

    // The font of the log picture at a size in points (96 pixels per inch).
    static QFont pictureFont(int pointSize);

  private:
    void usePen(const Pen& pen);
    void useFont(int pointSize);
    bool culled(const QRectF& r) const;

    QPainter& p_;
    int width_, height_;
    BitmapImageCache ownCache_;
    BitmapImageCache* cache_;
    int fontSize_ = -1;
    int fontAscent_ = 0;
    QRect cull_;              // null: the whole picture
    bool clippedOut_ = false; // the clip in force lies outside the repainted part
};

} // namespace zel::render
