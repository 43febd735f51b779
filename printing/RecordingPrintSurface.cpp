/*
 * Records each drawing primitive as a Call stamped with the page, orientation and clip state in
 * force, so geometry tests can query what was drawn. Page geometry comes from the sheet in inches,
 * one margin and the resolutions. Paging follows the surface's rules: newPage emits the current
 * page, and end emits it only if drawn on. Errors can be injected at a chosen recorded call or on
 * orientation changes. Once an error is set, later recorded calls, orientation changes and new
 * pages do nothing.
 */
#include "printing/RecordingPrintSurface.h"

#include <cmath>

#include "catalogs/Bitmap.h"

namespace zel::print {

// A y resolution of zero or below takes the x one, so a single dpi gives square pixels.
RecordingPrintSurface::RecordingPrintSurface(double widthInches, double heightInches, int dpi, double margin,
                                             int dpiY)
    : width_(widthInches), height_(heightInches), margin_(margin), dpiX_(dpi), dpiY_(dpiY > 0 ? dpiY : dpi) {}

// Landscape swaps the sheet's inches but not the resolutions. At 300 dpi, 8.5 by 11 inches is 2550
// by 3300 pixels in portrait and 3300 by 2550 in landscape. A 0.25-inch margin gives offsets of 75
// on both axes.
PageGeometry RecordingPrintSurface::geometry() const {
    const bool portrait = orientation_ == Orientation::Portrait;
    const double w = portrait ? width_ : height_;
    const double h = portrait ? height_ : width_;
    PageGeometry g;
    g.dpiX = dpiX_;
    g.dpiY = dpiY_;
    g.paperWidth = static_cast<int>(std::lround(w * dpiX_));
    g.paperHeight = static_cast<int>(std::lround(h * dpiY_));
    g.offsetX = static_cast<int>(std::lround(margin_ * dpiX_));
    g.offsetY = static_cast<int>(std::lround(margin_ * dpiY_));
    return g;
}

// An existing error wins, then an injected failure. The injected failure is used up even when the
// orientation asked for is already the current one. The no-change case comes before the drawn-page
// check, so it never fails.
void RecordingPrintSurface::setOrientation(Orientation o) {
    if (error_)
        return;
    if (orientationFailures_ > 0) {
        --orientationFailures_;
        error_ = orientationError_;
        return;
    }
    if (o == orientation_)
        return;
    if (drawnOnPage_) {
        error_ =
            PrinterError{printer_errors::kPropertyWithinPage, "Printer property cannot be set within a page"};
        return;
    }
    orientation_ = o;
}

// Each emitted page appends its orientation, so pageOrientations lines up with the emitted pages
// in order.
void RecordingPrintSurface::emitCurrentPage() {
    ++emitted_;
    pageOrientations.push_back(orientation_);
}

// The current page is emitted even when blank, since a following page puts it on paper.
void RecordingPrintSurface::newPage() {
    if (error_)
        return;
    emitCurrentPage();
    ++page_;
    drawnOnPage_ = false;
}

// A last page never drawn on, such as one just opened by newPage, is not emitted. end always
// succeeds, error or not.
bool RecordingPrintSurface::end(std::string& problem) {
    if (drawnOnPage_)
        emitCurrentPage();
    drawnOnPage_ = false;
    ended_ = true;
    problem.clear();
    return true;
}

// The n-th recorded call from now fails: n of 1 fails the next one, and n of 0 or below injects
// nothing.
void RecordingPrintSurface::failAtCall(int n, PrinterError e) {
    failCountdown_ = n;
    pendingError_ = std::move(e);
}

// The call is dropped when an error is set or the countdown reaches zero. Otherwise it is stamped
// with the state before it takes effect, so a SetClip call carries the previous clip flag.
bool RecordingPrintSurface::record(Call c) {
    if (error_)
        return false;
    if (failCountdown_ > 0 && --failCountdown_ == 0) {
        error_ = pendingError_;
        return false;
    }
    c.page = page_;
    c.orientation = orientation_;
    c.clipped = clip_;
    // Changing the clip alone is not drawing, so it does not pin the page's orientation.
    if (c.op != Op::SetClip && c.op != Op::ClearClip)
        drawnOnPage_ = true;
    calls.push_back(std::move(c));
    return true;
}

void RecordingPrintSurface::line(Point from, Point to, const Pen& pen) {
    Call c;
    c.op = Op::Line;
    c.points = {from, to};
    c.pen = pen;
    record(std::move(c));
}

void RecordingPrintSurface::polyline(const std::vector<Point>& points, const Pen& pen) {
    Call c;
    c.op = Op::Polyline;
    c.points = points;
    c.pen = pen;
    record(std::move(c));
}

void RecordingPrintSurface::box(Point corner, Point opposite, const Pen& pen) {
    Call c;
    c.op = Op::Box;
    c.points = {corner, opposite};
    c.pen = pen;
    record(std::move(c));
}

void RecordingPrintSurface::fillBox(Point corner, Point opposite, Color color) {
    Call c;
    c.op = Op::FillBox;
    c.points = {corner, opposite};
    c.color = color;
    record(std::move(c));
}

void RecordingPrintSurface::ellipse(Point center, double rx, double ry, const Pen& pen,
                                    std::optional<Color> fill) {
    Call c;
    c.op = Op::Ellipse;
    c.points = {center};
    c.rx = rx, c.ry = ry;
    c.pen = pen;
    c.fill = fill;
    record(std::move(c));
}

void RecordingPrintSurface::arc(Point center, double rx, double ry, double start, double end, bool radii,
                                const Pen& pen, std::optional<Color> fill) {
    Call c;
    c.op = Op::Arc;
    c.points = {center};
    c.rx = rx, c.ry = ry;
    c.start = start, c.end = end;
    c.radii = radii;
    c.pen = pen;
    c.fill = fill;
    record(std::move(c));
}

void RecordingPrintSurface::point(Point at, const Pen& pen) {
    Call c;
    c.op = Op::Point;
    c.points = {at};
    c.pen = pen;
    record(std::move(c));
}

void RecordingPrintSurface::text(int x, int y, std::string_view ansiText, const PrintFont& font,
                                 Color color) {
    Call c;
    c.op = Op::Text;
    c.x = x, c.y = y;
    c.text = std::string(ansiText);
    c.font = font;
    c.color = color;
    record(std::move(c));
}

namespace {

// Advance widths of the printable ASCII characters (32 to 126) in thousandths of the font size.
constexpr int kArialRegular[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584,
};
constexpr int kArialBold[95] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667,
    611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
    667, 611, 333, 278, 333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556,
    278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584,
};

} // namespace

double RecordingPrintSurface::textWidth(std::string_view ansiText, const PrintFont& font) const {
    const int* widths = font.bold ? kArialBold : kArialRegular;
    double thousandths = 0;
    for (char ch : ansiText) {
        const int code = static_cast<unsigned char>(ch);
        // Characters beyond ASCII are as wide as a digit, near enough for tests.
        thousandths += code >= 32 && code <= 126 ? widths[code - 32] : 556;
    }
    // A total of 1000 thousandths at 8 points and 300 dpi gives 1000/1000 × 8/72 × 300 ≈ 33.3
    // pixels. The x resolution applies in either orientation.
    return thousandths / 1000 * font.size / 72 * dpiX_;
}

void RecordingPrintSurface::textBox(int left, int top, int right, int bottom, std::string_view ansiText,
                                    const PrintFont& font, TextAlign align, Color color) {
    Call c;
    c.op = Op::TextBox;
    c.x = left, c.y = top, c.right = right, c.bottom = bottom;
    c.text = std::string(ansiText);
    c.font = font;
    c.align = align;
    c.color = color;
    record(std::move(c));
}

// An unreadable picture leaves no call and no surface error. On a surface already in error the
// file is still read, and false returns with problem untouched.
bool RecordingPrintSurface::picture(Point at, const std::filesystem::path& file, std::string& problem) {
    Bitmap b(1, 1);
    if (Status s = readBmp(file, b); !s) {
        problem = s.message();
        return false;
    }
    Call c;
    c.op = Op::Image;
    c.points = {at};
    // rx and ry hold the drawn size in device pixels at 96 pixels per inch: a 96 by 48 bitmap at
    // 300 dpi gives 300 by 150.
    c.rx = b.width() * static_cast<double>(dpiX_) / 96;
    c.ry = b.height() * static_cast<double>(dpiY_) / 96;
    c.text = file.string();
    return record(std::move(c));
}

// The flag changes only when the call was recorded, so a failed SetClip leaves it as it was.
void RecordingPrintSurface::setClipPolygon(const std::vector<Point>& corners) {
    Call c;
    c.op = Op::SetClip;
    c.points = corners;
    if (record(std::move(c)))
        clip_ = true;
}

void RecordingPrintSurface::clearClip() {
    Call c;
    c.op = Op::ClearClip;
    if (record(std::move(c)))
        clip_ = false;
}

// An empty keep function keeps every call of the op; results are copies in recording order.
std::vector<Call> RecordingPrintSurface::of(Op op, const std::function<bool(const Call&)>& keep) const {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.op == op && (!keep || keep(c)))
            out.push_back(c);
    return out;
}

std::vector<Call> RecordingPrintSurface::onPage(int page) const {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.page == page)
            out.push_back(c);
    return out;
}

std::vector<std::string> RecordingPrintSurface::texts() const {
    std::vector<std::string> out;
    for (const Call& c : calls)
        if (c.op == Op::Text || c.op == Op::TextBox)
            out.push_back(c.text);
    return out;
}

std::optional<Call> RecordingPrintSurface::findText(const std::string& t) const {
    for (const Call& c : calls)
        if ((c.op == Op::Text || c.op == Op::TextBox) && c.text == t)
            return c;
    return std::nullopt;
}

} // namespace zel::print
