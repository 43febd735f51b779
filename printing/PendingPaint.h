// Fills and strokes gathered before they go to the painter. A PDF writer puts the whole graphics
// state on the page again whenever a painter turns from filling boxes to stroking lines and
// back, and the stencils alternate the two for every row: a row's background, its strokes, the
// next row's background, ... . Painted as drawn, each turn costs more page text than the row.
//
// A box filled after strokes that its area stays apart from (by more than `gap`, so that no
// pixel of a raster of that size or finer gets ink from both) is painted before them: the same
// pixels come out, and the boxes and the strokes are painted as one run of fills followed by one
// batch of strokes. A box that comes near the pending strokes cannot go before them; the painter
// then paints what is pending first.
//
// Every pending box is painted before every pending stroke. What was painted by separate fills
// or strokes when painted in the order drawn is still painted separately, as renderers do not
// rasterise one path the same as its parts painted one after another (a seam between two
// abutting fills, the pixels where two strokes meet): consecutive boxes of one colour form a run,
// painted as one fill, and a stroke ends the run; consecutive strokes form a group, painted as
// one path, and a box ends the group.
#pragma once

#include <cstddef>
#include <vector>

#include "printing/PrintSurface.h"
#include "printing/StrokeBatch.h"
#include "printing/VisibleArea.h"

namespace zel::print {

// A box as it was drawn: two opposite corners in either order.
struct Box {
    Point corner, opposite;
    bool operator==(const Box&) const = default;
};

struct FillRun {
    Color color = kBlack;
    std::vector<Box> boxes;
};

class PendingPaint {
  public:
    // The distance (device pixels) by which ink must stay apart to be painted in another order.
    void setGap(double gap) { gap_ = gap; }

    // Whether a box can join what is pending; when not, the pending paint must be painted first.
    bool takesFill(const Box& box) const;
    void addFill(const Box& box, Color color);

    // Makes the next stroke start a group of its own, as a box left out of the page (it cannot
    // show) still parted the strokes around it.
    void endGroup() { groupOpen_ = false; }

    // Whether a stroke of this pen can join what is pending (the strokes are of one pen).
    bool takesStroke(const Pen& pen) const { return strokes_.empty() || strokes_.front().accepts(pen); }
    // Adds a stroke or a dot; the pen must be taken.
    void addStroke(Point from, Point to, const Pen& pen);
    void addDot(Point at, const Pen& pen);

    bool empty() const { return runs_.empty() && strokes_.empty(); }
    // Boxes and stroke points held, a measure of the memory taken.
    std::size_t size() const { return boxes_ + points_; }

    // The runs of boxes, painted first and in this order, then the groups of strokes in order.
    const std::vector<FillRun>& fills() const { return runs_; }
    const std::vector<StrokeBatch>& strokes() const { return strokes_; }
    const Pen& pen() const { return strokes_.front().pen(); }
    // The box the pending strokes' ink lies in (their points, widened by the pen's width).
    const Bounds& strokeInk() const { return ink_; }
    void clear();

  private:
    void widenInk(Point a, Point b, double reach);
    StrokeBatch& group();

    double gap_ = 0;
    std::vector<FillRun> runs_;
    bool runOpen_ = false; // the last thing added was a box
    std::size_t boxes_ = 0;
    std::vector<StrokeBatch> strokes_;
    bool groupOpen_ = false; // the last thing added was a stroke
    std::size_t points_ = 0;
    Bounds ink_;
};

} // namespace zel::print
