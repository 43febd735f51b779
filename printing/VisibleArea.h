// The part of a page that drawing can still show: the printable area of the page, narrowed to
// the bounding box of the clip polygon while one is in force. Drawing that lies wholly outside
// it puts nothing on paper, so a painter may leave it out of the page; the log body draws each
// depth step's 0.8-inch stencils through a clip one step wide, and most of their strokes fall
// outside it. Positions are device pixels, as on the print surface.
#pragma once

#include <vector>

#include "printing/PrintSurface.h"

namespace zel::print {

// An axis-aligned rectangle of device pixels; left <= right and top <= bottom.
struct Bounds {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Bounds&) const = default;
};

// The bounding box of points (nothing drawn at the origin when there are none).
Bounds boundsOf(const std::vector<Point>& points);
Bounds boundsOf(Point a, Point b);

class VisibleArea {
  public:
    // A new page of the given printable size. `slack` (device pixels) is kept around every edge:
    // a renderer's pixel may straddle an edge, so a stroke that only nearly touches the area is
    // kept. It should span a few pixels of the coarsest raster the page will be viewed at.
    void setPage(double width, double height, double slack);
    // A clip polygon replaces the last one; it is seen through the page's printable area.
    void setClip(const std::vector<Point>& corners);
    void clearClip();

    // Whether a drawing lying within `bounds`, with ink reaching `reach` pixels beyond them (half
    // a pen's width or more for its caps and joins), can put anything inside the area.
    bool mayShow(const Bounds& bounds, double reach) const;

    const Bounds& area() const { return area_; }

  private:
    Bounds page_, area_;
    double slack_ = 0;
};

} // namespace zel::print
