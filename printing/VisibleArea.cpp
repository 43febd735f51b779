#include "printing/VisibleArea.h"

#include <algorithm>
#include <cmath>

namespace zel::print {

Bounds boundsOf(const std::vector<Point>& points) {
    if (points.empty())
        return {};
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

Bounds boundsOf(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void VisibleArea::setPage(double width, double height, double slack) {
    page_ = {0, 0, width, height};
    area_ = page_;
    slack_ = slack;
}

void VisibleArea::setClip(const std::vector<Point>& corners) {
    if (corners.empty()) {
        // Nothing to narrow the page to; keeping drawing that will not show is only slower.
        area_ = page_;
        return;
    }
    const Bounds c = boundsOf(corners);
    area_ = {std::max(c.left, page_.left), std::max(c.top, page_.top), std::min(c.right, page_.right),
             std::min(c.bottom, page_.bottom)};
}

void VisibleArea::clearClip() {
    area_ = page_;
}

bool VisibleArea::mayShow(const Bounds& b, double reach) const {
    // NaN coordinates compare false everywhere: such a drawing is kept, as the painter decides.
    const double r = std::fabs(reach) + slack_;
    return !(b.right + r < area_.left || b.left - r > area_.right || b.bottom + r < area_.top ||
             b.top - r > area_.bottom);
}

} // namespace zel::print
