/*
 * Implements the LogSurface drawing calls on a QPainter. Colors are unpacked from the packed Color
 * value, and Bitmaps are converted to QImages through a BitmapImageCache that is reused while a
 * bitmap's address, size and pixel sample are unchanged. Two states limit work: cull_, the
 * rectangle being repainted, lets fills, line segments, text boxes and blits wholly outside it be
 * skipped. clippedOut_, set by setClipPolygon and reset by clearClip, drops every drawing call
 * while the clip lies outside that rectangle. The font is rebuilt only when the point size
 * changes.
 */
#include "view/render/qt/QtLogSurface.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>

#include "wellstore/Ansi.h"

namespace zel::render {

namespace {

// Hashes a sample of pixels, xor then multiply per sample, taking every stride-th pixel in row
// order. For 100 by 100 pixels the stride is 103, giving 98 samples. An empty bitmap skips the
// loop and returns the starting value.
std::uint64_t fingerprintOf(const Bitmap& b) {
    std::uint64_t h = 1469598103934665603ull;
    const int total = b.width() * b.height();
    const int stride = std::max(1, total / 97);
    for (int i = 0; i < total; i += stride) {
        // The linear index i maps to column i mod width and row i div width.
        Rgb c = b.at(i % b.width(), i / b.width());
        h = (h ^ (static_cast<std::uint64_t>(c.r) | c.g << 8 | c.b << 16)) * 1099511628211ull;
    }
    return h;
}

QString fromAnsi(std::string_view text) {
    std::string utf8 = ansi::toUtf8(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

Qt::PenStyle qtStyle(PenStyle s) {
    switch (s) {
    case PenStyle::Dash:
        return Qt::DashLine;
    case PenStyle::Dot:
        return Qt::DotLine;
    case PenStyle::DashDot:
        return Qt::DashDotLine;
    case PenStyle::DashDotDot:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

} // namespace

QImage toQImage(const Bitmap& b) {
    QImage img(b.width(), b.height(), QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < b.width(); ++x) {
            Rgb c = b.at(x, y);
            line[x] = qRgb(c.r, c.g, c.b);
        }
    }
    return img;
}

QColor toQColor(Color c) {
    // Color holds red in the lowest byte, green in the next and blue in the third; higher bits are
    // ignored.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

const QImage& BitmapImageCache::imageOf(const Bitmap& bitmap) {
    // operator[] adds a default entry on first use; its null image forces the conversion below.
    Entry& e = entries_[&bitmap];
    const std::uint64_t fp = fingerprintOf(bitmap);
    // The fingerprint is recomputed on every call, so a bitmap rebuilt at the same address is
    // reconverted when its size or sampled pixels change; changes only between sampled pixels go
    // unnoticed.
    if (e.image.isNull() || e.width != bitmap.width() || e.height != bitmap.height() || e.fingerprint != fp) {
        e.width = bitmap.width();
        e.height = bitmap.height();
        e.fingerprint = fp;
        e.image = toQImage(bitmap);
    }
    return e.image;
}

QtLogSurface::QtLogSurface(QPainter& painter, int width, int height, BitmapImageCache* cache)
    : p_(painter), width_(width), height_(height), cache_(cache ? cache : &ownCache_) {
    // Shapes are drawn without antialiasing and text with it; the background mode keeps text from
    // painting an opaque box.
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
    p_.setBackgroundMode(Qt::TransparentMode);
}

QFont QtLogSurface::pictureFont(int pointSize) {
    // A narrow sans serif first: the log fits values at about 6 pixels a character.
    QFont f;
    f.setFamilies({QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                   QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    // The size in points becomes pixels at 96 per inch, rounded, with a minimum of 6: 8 points
    // gives 10.67, so 11 pixels; 4 points gives 5, raised to 6.
    f.setPixelSize(std::max(6, static_cast<int>(std::lround(pointSize * 96.0 / 72.0))));
    return f;
}

void QtLogSurface::usePen(const Pen& pen) {
    QPen q(toQColor(pen.color));
    q.setWidth(pen.width);
    q.setStyle(qtStyle(pen.style));
    // Round caps and joins apply only to pens wider than one pixel.
    if (pen.width > 1) {
        q.setCapStyle(Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
    }
    p_.setPen(q);
    // No brush, so later shape calls only outline.
    p_.setBrush(Qt::NoBrush);
}

void QtLogSurface::useFont(int pointSize) {
    // fontSize_ starts at -1, so the first call always installs a font.
    if (pointSize == fontSize_)
        return;
    QFont f = pictureFont(pointSize);
    p_.setFont(f);
    fontSize_ = pointSize;
    // The ascent is kept so text can turn its top-left y into a baseline.
    fontAscent_ = QFontMetrics(f).ascent();
}

bool QtLogSurface::culled(const QRectF& r) const {
    // The repainted rectangle is widened by one pixel on each side; a null cull_ culls nothing,
    // leaving only clippedOut_.
    return clippedOut_ || (!cull_.isNull() && !r.intersects(QRectF(cull_).adjusted(-1, -1, 1, 1)));
}

void QtLogSurface::lines(const std::vector<Segment>& segments, const Pen& pen) {
    if (clippedOut_)
        return;
    usePen(pen);
    QVector<QLineF> q;
    q.reserve(static_cast<qsizetype>(segments.size()));
    // The kept area is widened by the pen width, so a thick segment just outside the repainted
    // part still reaches into it.
    const QRectF keep = QRectF(cull_).adjusted(-pen.width, -pen.width, pen.width, pen.width);
    for (const auto& s : segments) {
        // Each segment is tested by its bounding box, and only when a cull rectangle is set.
        if (!cull_.isNull() &&
            (std::max(s.from.x, s.to.x) < keep.left() || std::min(s.from.x, s.to.x) > keep.right() ||
             std::max(s.from.y, s.to.y) < keep.top() || std::min(s.from.y, s.to.y) > keep.bottom()))
            continue; // entirely outside the part being repainted
        q.append(QLineF(s.from.x, s.from.y, s.to.x, s.to.y));
    }
    p_.drawLines(q);
}

// Polylines are not culled by the repainted rectangle, only by clippedOut_.
void QtLogSurface::polyline(const std::vector<PointF>& points, const Pen& pen) {
    if (clippedOut_)
        return;
    usePen(pen);
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& pt : points)
        poly.append(QPointF(pt.x, pt.y));
    p_.drawPolyline(poly);
}

void QtLogSurface::fillRect(int x, int y, int w, int h, Color color) {
    // Rectangles with zero or negative width or height draw nothing.
    if (w > 0 && h > 0 && !culled(QRectF(x, y, w, h)))
        p_.fillRect(x, y, w, h, toQColor(color));
}

void QtLogSurface::text(double x, double y, std::string_view ansiText, int pointSize, Color color) {
    if (clippedOut_)
        return;
    useFont(pointSize);
    p_.setPen(toQColor(color));
    // x and y give the text's top-left corner; both are rounded, and the ascent moves y down to
    // the baseline.
    p_.drawText(QPointF(std::round(x), std::round(y) + fontAscent_), fromAnsi(ansiText));
}

void QtLogSurface::textBox(int x, int y, int w, int h, std::string_view ansiText, int pointSize,
                           TextAlign align, Color color) {
    if (culled(QRectF(x, y, w, h)))
        return;
    useFont(pointSize);
    p_.setPen(toQColor(color));
    QString t = fromAnsi(ansiText);
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const int flags =
        Qt::TextWordWrap | Qt::AlignTop | (align == TextAlign::Right ? Qt::AlignRight : Qt::AlignLeft);
    p_.drawText(QRect(x, y, w, h), flags, t);
}

// Example: sx = -5, w = 20 on a 10-pixel-wide bitmap gives x0 = 0 and x1 = 10, so 10 columns are
// copied, drawn 5 pixels right of x.
void QtLogSurface::blit(int x, int y, const Bitmap& bitmap, int sx, int sy, int w, int h) {
    // Only the part of the source rectangle that lies inside the bitmap is copied.
    const int x0 = std::max(sx, 0), y0 = std::max(sy, 0);
    const int x1 = std::min(sx + w, bitmap.width()), y1 = std::min(sy + h, bitmap.height());
    if (x1 <= x0 || y1 <= y0 || culled(QRectF(x + (x0 - sx), y + (y0 - sy), x1 - x0, y1 - y0)))
        return;
    const QImage& img = cache_->imageOf(bitmap);
    p_.drawImage(QPoint(x + (x0 - sx), y + (y0 - sy)), img, QRect(x0, y0, x1 - x0, y1 - y0));
}

void QtLogSurface::setClipPolygon(const std::vector<PointF>& corners) {
    // A clip path rather than a region: image copies ignored a region made of several rectangles
    // (a slanted quadrilateral) in the raster engine.
    QPolygonF poly;
    for (const auto& c : corners)
        poly.append(QPointF(std::round(c.x), std::round(c.y)));
    // Nothing drawn inside a clip that lies outside the repainted part can show.
    clippedOut_ = false;
    // clippedOut_ is cleared first because culled returns true while it is set, which would keep a
    // previous out-of-view clip in force.
    clippedOut_ = culled(poly.boundingRect());
    if (clippedOut_)
        return;
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    // The new path replaces any earlier clip; callers pair each setClipPolygon with clearClip.
    p_.setClipPath(path);
}

void QtLogSurface::clearClip() {
    clippedOut_ = false;
    p_.setClipping(false);
}

} // namespace zel::render
