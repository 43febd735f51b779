#include "printing/qt/PaintedDocument.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "wellstore/Ansi.h"

namespace zel::print {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Points and boxes a batch gathers at most before it is painted, to keep its memory small.
constexpr std::size_t kBatchPoints = 4096;
// A polyline is drawn as a moved copy of an earlier one when it has this many points or more
// (below that the painter's state change takes more room than the coordinates it saves) and
// matches it within this many device pixels (the sums that place the passes of a curve).
constexpr std::size_t kCopyPoints = 4;
constexpr double kCopyTolerance = 1e-7;
// Text widths and text layouts each font keeps at most, so that memory stays flat however long
// the well: the texts that come again (a space, symbols, curve names) are few, the depths many.
constexpr std::size_t kKnownWidths = 1024;
constexpr std::size_t kKnownLayouts = 128;

void appendPolyline(QPainterPath& path, const std::vector<Point>& line) {
    path.moveTo(line.front().x, line.front().y);
    for (std::size_t k = 1; k < line.size(); ++k)
        path.lineTo(line[k].x, line[k].y);
}

QColor toQColor(Color c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QString fromAnsi(std::string_view text) {
    const std::string utf8 = ansi::toUtf8(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

Bounds ellipseBounds(Point center, double rx, double ry) {
    return {center.x - std::fabs(rx), center.y - std::fabs(ry), center.x + std::fabs(rx),
            center.y + std::fabs(ry)};
}

Qt::PenStyle qtStyle(LineStyle s) {
    switch (s) {
    case LineStyle::Dash:
        return Qt::DashLine;
    case LineStyle::Dot:
        return Qt::DotLine;
    case LineStyle::DashDot:
        return Qt::DashDotLine;
    case LineStyle::DashDotDot:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

} // namespace

QFont printFont(const PrintFont& f) {
    QFont q;
    // Liberation Sans has the metrics of Arial, so texts take the width the log was laid out for.
    q.setFamilies({QStringLiteral("Liberation Sans"), QString::fromStdString(f.face), QStringLiteral("Arimo"),
                   QStringLiteral("Helvetica")});
    q.setStyleHint(QFont::SansSerif);
    q.setPointSizeF(f.size > 0 ? f.size : 8);
    q.setBold(f.bold);
    q.setUnderline(f.underline);
    return q;
}

PaintedDocument::PaintedDocument(QPagedPaintDevice& device, const Sheet& sheet)
    : device_(device), sheet_(sheet), geometry_(geometryOf(sheet, Orientation::Portrait)) {}

PaintedDocument::~PaintedDocument() {
    // A document that was never ended does not reach the printer.
    if (painter_.isActive())
        painter_.end();
}

PageGeometry PaintedDocument::geometryOf(const Sheet& sheet, Orientation orientation) {
    const bool portrait = orientation == Orientation::Portrait;
    const double w = portrait ? sheet.widthInches : sheet.heightInches;
    const double h = portrait ? sheet.heightInches : sheet.widthInches;
    PageGeometry g;
    g.dpiX = g.dpiY = sheet.dpi;
    g.paperWidth = static_cast<int>(std::lround(w * sheet.dpi));
    g.paperHeight = static_cast<int>(std::lround(h * sheet.dpi));
    g.offsetX = g.offsetY = static_cast<int>(std::lround(sheet.margin * sheet.dpi));
    return g;
}

void PaintedDocument::setOrientation(Orientation o) {
    if (error_ || o == orientation_)
        return;
    if (drawn_) {
        error_ =
            PrinterError{printer_errors::kPropertyWithinPage, "Printer property cannot be set within a page"};
        return;
    }
    orientation_ = o;
    geometry_ = geometryOf(sheet_, o);
}

bool PaintedDocument::page() {
    if (error_ || finished_)
        return false;
    if (started_)
        return true;
    const QPageSize size(QSizeF(sheet_.widthInches, sheet_.heightInches), QPageSize::Inch);
    const QMarginsF margins(sheet_.margin, sheet_.margin, sheet_.margin, sheet_.margin);
    const QPageLayout layout(
        size, orientation_ == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape, margins,
        QPageLayout::Inch);
    device_.setPageLayout(layout);
    const bool ok = painter_.isActive() ? device_.newPage() : painter_.begin(&device_);
    if (!ok) {
        error_ = PrinterError{printer_errors::kPrinterError, "The printer cannot take the document"};
        return false;
    }
    started_ = true;
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setBackgroundMode(Qt::TransparentMode);
    const PageGeometry g = geometry();
    const double width = g.paperWidth - 2.0 * g.offsetX, height = g.paperHeight - 2.0 * g.offsetY;
    if (sheet_.margin > 0) {
        // Nothing prints in the unprintable margin of a sheet.
        painter_.setClipRect(QRectF(0, 0, width, height));
    } else {
        painter_.setClipping(false);
    }
    // A fiftieth of an inch around the page and the clips: a stroke that far off cannot touch a
    // pixel of the page on a raster of 50 dots per inch or finer.
    visible_.setPage(width, height, sheet_.dpi / 50.0);
    // Ink that far apart shares no pixel either, so boxes and strokes may change places.
    pending_.setGap(sheet_.dpi / 50.0);
    return true;
}

void PaintedDocument::newPage() {
    if (!page())
        return;
    flushPending();
    if (clipped_)
        clearClip();
    ++emitted_;
    ++page_;
    started_ = false;
    drawn_ = false;
}

void PaintedDocument::usePen(const Pen& pen) {
    QPen q(toQColor(pen.color));
    q.setWidthF(std::max(1, pen.width));
    q.setStyle(qtStyle(pen.style));
    q.setCapStyle(pen.width > 1 ? Qt::RoundCap : Qt::SquareCap);
    q.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(q);
}

void PaintedDocument::useTextColor(Color color) {
    // A text is filled with its pen's colour and nothing else of the pen. The pen of the strokes
    // is kept when it is solid and of that colour: setting another makes the PDF writer state the
    // strokes' pen again when they go on.
    const QPen& current = painter_.pen();
    const QColor wanted = toQColor(color);
    if (current.style() != Qt::SolidLine || current.color() != wanted ||
        current.brush().style() != Qt::SolidPattern)
        painter_.setPen(wanted);
}

void PaintedDocument::line(Point from, Point to, const Pen& pen) {
    if (!page())
        return;
    drawn_ = true;
    if (!shows(boundsOf(from, to), pen.width))
        return;
    if (!pending_.takesStroke(pen) || pending_.size() >= kBatchPoints)
        flushPending();
    pending_.addStroke(from, to, pen);
}

void PaintedDocument::flushPending() {
    if (pending_.empty())
        return;
    paintFills();
    paintStrokes();
    pending_.clear();
}

void PaintedDocument::paintFills() {
    if (pending_.fills().empty())
        return;
    painter_.setPen(Qt::NoPen);
    std::vector<QRectF> rects;
    for (const FillRun& run : pending_.fills()) {
        // A brush set again, even of the same colour, makes the PDF writer state it again.
        const QBrush brush(toQColor(run.color));
        if (painter_.brush() != brush)
            painter_.setBrush(brush);
        rects.clear();
        for (const Box& b : run.boxes)
            rects.push_back(
                QRectF(QPointF(b.corner.x, b.corner.y), QPointF(b.opposite.x, b.opposite.y)).normalized());
        painter_.drawRects(rects.data(), static_cast<int>(rects.size()));
    }
}

void PaintedDocument::paintStrokes() {
    if (pending_.strokes().empty())
        return;
    usePen(pending_.pen());
    painter_.setBrush(Qt::NoBrush);
    for (const StrokeBatch& group : pending_.strokes())
        paintGroup(group);
}

void PaintedDocument::paintGroup(const StrokeBatch& strokes) {
    const std::vector<std::vector<Point>>& lines = strokes.polylines();
    const auto copies = strokes.copies(kCopyPoints, kCopyTolerance);
    QPainterPath drawn;
    // Copies that share an offset are drawn together, moved by the painter: the page then holds
    // the same coordinates again, which its compression stores for next to nothing.
    std::vector<std::pair<Point, QPainterPath>> moved;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!copies[i]) {
            appendPolyline(drawn, lines[i]);
            continue;
        }
        const Point d = copies[i]->offset;
        auto group = std::find_if(moved.begin(), moved.end(), [&](const auto& g) {
            return std::fabs(g.first.x - d.x) <= kCopyTolerance &&
                   std::fabs(g.first.y - d.y) <= kCopyTolerance;
        });
        if (group == moved.end())
            group = moved.insert(moved.end(), {d, QPainterPath()});
        appendPolyline(group->second, lines[copies[i]->of]);
    }
    painter_.drawPath(drawn);
    for (const auto& [offset, path] : moved) {
        painter_.setTransform(QTransform::fromTranslate(offset.x, offset.y));
        painter_.drawPath(path);
    }
    if (!moved.empty())
        painter_.resetTransform();
}

void PaintedDocument::polyline(const std::vector<Point>& points, const Pen& pen) {
    if (!page())
        return;
    flushPending();
    drawn_ = true;
    if (!shows(boundsOf(points), pen.width))
        return;
    usePen(pen);
    QPolygonF poly;
    for (const Point& p : points)
        poly.append(QPointF(p.x, p.y));
    painter_.drawPolyline(poly);
}

void PaintedDocument::box(Point corner, Point opposite, const Pen& pen) {
    if (!page())
        return;
    flushPending();
    drawn_ = true;
    if (!shows(boundsOf(corner, opposite), pen.width))
        return;
    usePen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(QPointF(corner.x, corner.y), QPointF(opposite.x, opposite.y)).normalized());
}

void PaintedDocument::fillBox(Point corner, Point opposite, Color color) {
    if (!page())
        return;
    drawn_ = true;
    if (!shows(boundsOf(corner, opposite), 0)) {
        pending_.endGroup();
        return;
    }
    const Box box{corner, opposite};
    if (!pending_.takesFill(box) || pending_.size() >= kBatchPoints)
        flushPending();
    pending_.addFill(box, color);
}

void PaintedDocument::ellipse(Point center, double rx, double ry, const Pen& pen, std::optional<Color> fill) {
    if (!page())
        return;
    flushPending();
    drawn_ = true;
    if (!shows(ellipseBounds(center, rx, ry), pen.width))
        return;
    usePen(pen);
    painter_.setBrush(fill ? QBrush(toQColor(*fill)) : QBrush(Qt::NoBrush));
    painter_.drawEllipse(QPointF(center.x, center.y), rx, ry);
}

void PaintedDocument::arc(Point center, double rx, double ry, double start, double end, bool radii,
                          const Pen& pen, std::optional<Color> fill) {
    if (!page())
        return;
    flushPending();
    drawn_ = true;
    // The whole ellipse's box holds any arc of it and its radii.
    if (!shows(ellipseBounds(center, rx, ry), pen.width))
        return;
    usePen(pen);
    double span = end - start;
    while (span <= 0)
        span += 2 * kPi;
    const QRectF rect(center.x - rx, center.y - ry, 2 * rx, 2 * ry);
    const int a = static_cast<int>(std::lround(start * 180 / kPi * 16));
    const int s = static_cast<int>(std::lround(span * 180 / kPi * 16));
    if (radii) {
        painter_.setBrush(fill ? QBrush(toQColor(*fill)) : QBrush(Qt::NoBrush));
        painter_.drawPie(rect, a, s);
    } else {
        painter_.drawArc(rect, a, s);
    }
}

void PaintedDocument::point(Point at, const Pen& pen) {
    if (!page())
        return;
    drawn_ = true;
    if (!shows(boundsOf(at, at), pen.width))
        return;
    if (!pending_.takesStroke(pen) || pending_.size() >= kBatchPoints)
        flushPending();
    pending_.addDot(at, pen);
}

PaintedDocument::CachedFont& PaintedDocument::cachedFont(const PrintFont& f) const {
    auto key = std::make_tuple(f.face, f.size, f.bold, f.underline);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        CachedFont c;
        c.font = QFont(printFont(f), &device_);
        c.ascent = QFontMetricsF(c.font, &device_).ascent();
        it = fonts_.emplace(key, std::move(c)).first;
    }
    return it->second;
}

const QFont& PaintedDocument::fontOf(const PrintFont& f, double& ascent) const {
    const CachedFont& c = cachedFont(f);
    ascent = c.ascent;
    return c.font;
}

void PaintedDocument::text(int x, int y, std::string_view ansiText, const PrintFont& font, Color color) {
    if (!page())
        return;
    flushPending();
    drawn_ = true;
    CachedFont& f = cachedFont(font);
    painter_.setFont(f.font);
    useTextColor(color);
    std::string key(ansiText);
    auto it = f.layouts.find(key);
    if (it == f.layouts.end()) {
        if (f.layouts.size() >= kKnownLayouts)
            f.layouts.clear();
        auto layout = std::make_unique<QTextLayout>(fromAnsi(ansiText), f.font, &device_);
        // Without its cache a layout frees its glyphs when laid out and shapes the text again
        // at every draw.
        layout->setCacheEnabled(true);
        layout->beginLayout();
        layout->createLine();
        layout->endLayout();
        it = f.layouts.emplace(std::move(key), std::move(layout)).first;
    }
    const QTextLine line = it->second->lineAt(0);
    it->second->draw(&painter_, QPointF(x, y + f.ascent - line.ascent()));
}

double PaintedDocument::textWidth(std::string_view ansiText, const PrintFont& font) const {
    CachedFont& c = cachedFont(font);
    const std::string text(ansiText);
    if (auto known = c.widths.find(text); known != c.widths.end())
        return known->second;
    // The texts of a long well are many (a depth for every step): the memory stays bounded.
    if (c.widths.size() >= kKnownWidths)
        c.widths.clear();
    const double width = QFontMetricsF(c.font, &device_).horizontalAdvance(fromAnsi(ansiText));
    c.widths.emplace(text, width);
    return width;
}

void PaintedDocument::textBox(int left, int top, int right, int bottom, std::string_view ansiText,
                              const PrintFont& font, TextAlign align, Color color) {
    if (!page())
        return;
    flushPending();
    drawn_ = true;
    double ascent = 0;
    painter_.setFont(fontOf(font, ascent));
    useTextColor(color);
    QString t = fromAnsi(ansiText);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const int flags =
        Qt::TextWordWrap | Qt::AlignTop | (align == TextAlign::Right ? Qt::AlignRight : Qt::AlignLeft);
    painter_.drawText(QRectF(QPointF(left, top), QPointF(right, bottom)).normalized(), flags, t);
}

bool PaintedDocument::picture(Point at, const std::filesystem::path& file, std::string& problem) {
    QImage image(QString::fromStdString(file.string()));
    if (image.isNull()) {
        problem = "the file " + file.string() + " is not a picture that can be read";
        return false;
    }
    if (!page())
        return false;
    flushPending();
    drawn_ = true;
    // The picture's own resolution gives its natural size; 96 pixels per inch when it has none.
    const double perInchX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
    const double perInchY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96.0;
    const QSizeF size(image.width() / perInchX * sheet_.dpi, image.height() / perInchY * sheet_.dpi);
    painter_.drawImage(QRectF(QPointF(at.x, at.y), size), image);
    return true;
}

void PaintedDocument::setClipPolygon(const std::vector<Point>& corners) {
    if (!page())
        return;
    flushPending();
    // A sheet with an unprintable margin keeps its page clip under the polygon, by saving the
    // painter's state and restoring it. Without one the polygon simply replaces the clip: a
    // saved state is handed to the PDF writer at once, which then states it on the page even
    // when nothing is drawn before the clip changes again.
    const bool outer = sheet_.margin > 0;
    if (outer) {
        if (clipped_)
            painter_.restore();
        painter_.save();
    }
    clipped_ = true;
    visible_.setClip(corners);
    QPolygonF poly;
    for (const Point& c : corners)
        poly.append(QPointF(c.x, c.y));
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(poly);
    path.closeSubpath();
    painter_.setClipPath(path, outer ? Qt::IntersectClip : Qt::ReplaceClip);
}

void PaintedDocument::clearClip() {
    flushPending();
    if (!clipped_)
        return;
    if (sheet_.margin > 0)
        painter_.restore();
    else
        painter_.setClipping(false);
    clipped_ = false;
    visible_.clearClip();
}

bool PaintedDocument::end(std::string& problem) {
    problem.clear();
    flushPending();
    if (clipped_)
        clearClip();
    if (painter_.isActive()) {
        painter_.end();
        if (started_)
            ++emitted_;
    }
    started_ = false;
    finished_ = true;
    return finish(problem);
}

void PaintedDocument::abort() {
    // The device is told first, while it is still being painted on: a printer can only drop a
    // job that has not ended.
    pending_.clear();
    discardOutput();
    stopPainting();
}

} // namespace zel::print
