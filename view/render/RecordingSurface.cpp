/*
 * Records drawing instead of performing it. Each primitive appends one Call holding its arguments
 * and whether a clip polygon was in force, and the query helpers filter the list afterwards. Clip
 * calls are recorded too, and they only toggle the flag; nothing is clipped or drawn.
 */
#include "view/render/RecordingSurface.h"

namespace zel::render {

void RecordingSurface::lines(const std::vector<Segment>& segments, const Pen& pen) {
    Call c;
    c.op = Op::Lines;
    c.pen = pen;
    c.segments = segments;
    c.clipped = clip_;
    calls.push_back(std::move(c));
}

void RecordingSurface::polyline(const std::vector<PointF>& points, const Pen& pen) {
    Call c;
    c.op = Op::Polyline;
    c.pen = pen;
    c.points = points;
    c.clipped = clip_;
    calls.push_back(std::move(c));
}

void RecordingSurface::fillRect(int x, int y, int w, int h, Color color) {
    Call c;
    c.op = Op::FillRect;
    c.x = x, c.y = y, c.w = w, c.h = h;
    c.color = color;
    c.clipped = clip_;
    calls.push_back(std::move(c));
}

void RecordingSurface::text(double x, double y, std::string_view ansiText, int pointSize, Color color) {
    Call c;
    c.op = Op::Text;
    c.points = {{x, y}};
    c.text = std::string(ansiText);
    c.pointSize = pointSize;
    c.color = color;
    c.clipped = clip_;
    calls.push_back(std::move(c));
}

void RecordingSurface::textBox(int x, int y, int w, int h, std::string_view ansiText, int pointSize,
                               TextAlign align, Color color) {
    Call c;
    c.op = Op::TextBox;
    c.x = x, c.y = y, c.w = w, c.h = h;
    c.text = std::string(ansiText);
    c.pointSize = pointSize;
    c.align = align;
    c.color = color;
    c.clipped = clip_;
    calls.push_back(std::move(c));
}

void RecordingSurface::blit(int x, int y, const Bitmap& bitmap, int sx, int sy, int w, int h) {
    Call c;
    c.op = Op::Blit;
    c.x = x, c.y = y, c.w = w, c.h = h;
    c.sx = sx, c.sy = sy;
    // Only the address is kept, so the bitmap must outlive any inspection of this call.
    c.bitmap = &bitmap;
    c.clipped = clip_;
    calls.push_back(std::move(c));
}

void RecordingSurface::setClipPolygon(const std::vector<PointF>& corners) {
    Call c;
    c.op = Op::SetClip;
    c.points = corners;
    calls.push_back(std::move(c));
    // The flag is set after the call is recorded, so the SetClip call itself is not marked
    // clipped. Repeated calls leave the flag on.
    clip_ = true;
}

void RecordingSurface::clearClip() {
    Call c;
    c.op = Op::ClearClip;
    calls.push_back(std::move(c));
    clip_ = false;
}

// An empty keep function means no narrowing.
std::vector<Call> RecordingSurface::of(Op op, const std::function<bool(const Call&)>& keep) const {
    std::vector<Call> out;
    for (const auto& c : calls)
        if (c.op == op && (!keep || keep(c)))
            out.push_back(c);
    return out;
}

// Text and TextBox strings are merged in call order.
std::vector<std::string> RecordingSurface::texts() const {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.op == Op::Text || c.op == Op::TextBox)
            out.push_back(c.text);
    return out;
}

std::vector<Segment> RecordingSurface::segmentsOf(Color color) const {
    std::vector<Segment> out;
    for (const auto& c : calls) {
        // Every call is filtered by pen colour, but only Lines and Polyline add segments. Other
        // calls carry the default black pen and add nothing, even when kBlack is requested.
        if (c.pen.color != color)
            continue;
        if (c.op == Op::Lines)
            out.insert(out.end(), c.segments.begin(), c.segments.end());
        // A polyline of k points yields k - 1 consecutive segments, and one with fewer than two
        // points yields none.
        if (c.op == Op::Polyline)
            for (std::size_t i = 1; i < c.points.size(); ++i)
                out.push_back({c.points[i - 1], c.points[i]});
    }
    return out;
}

} // namespace zel::render
