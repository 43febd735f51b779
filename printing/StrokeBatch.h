// Straight strokes of one pen gathered into polylines before they go to the painter. A PDF page
// spells out every stroke's coordinates, and most of the log is short strokes that continue one
// another (the curves are drawn a point at a time, five passes side by side): a stroke that
// starts where an open polyline of the batch ends extends it, so its start is not written again
// and the batch is stroked as one path.
//
// Only solid pens join strokes: a dash pattern starts afresh with every stroke, so dashed strokes
// stay separate polylines of two points, as do strokes of no length and dots (a renderer shows
// those according to the pen's caps).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "printing/PrintSurface.h"

namespace zel::print {

// The along and across lengths of the stroke a dot is drawn as (the form a PDF writer gives a
// point: a stroke too short to see, which the pen's caps make a dot).
inline constexpr double kDotLength = 0.001;

class StrokeBatch {
  public:
    // Whether a stroke of this pen can join the batch (it is empty or has the same pen).
    bool accepts(const Pen& pen) const { return points_ == 0 || pen == pen_; }
    // Adds a stroke; the pen must be accepted.
    void add(Point from, Point to, const Pen& pen);
    // Adds a dot: a stroke of kDotLength downwards from `at` that nothing joins.
    void addDot(Point at, const Pen& pen);

    bool empty() const { return points_ == 0; }
    // Points held, a measure of the memory the batch takes.
    std::size_t points() const { return points_; }
    const Pen& pen() const { return pen_; }
    // The polylines in the order they were started, each of two points or more.
    const std::vector<std::vector<Point>>& polylines() const { return lines_; }
    void clear();

    // A polyline that repeats an earlier one moved by an offset (the passes of a thick curve).
    struct Copy {
        std::size_t of = 0; // the earlier polyline, itself no copy
        Point offset;
    };
    // For every polyline, the earlier one it repeats, when it has at least `minPoints` points and
    // every point lies within `tolerance` of the earlier one's point moved by one offset.
    std::vector<std::optional<Copy>> copies(std::size_t minPoints, double tolerance) const;

  private:
    Pen pen_;
    std::vector<std::vector<Point>> lines_;
    std::vector<bool> open_; // whether a stroke may continue the polyline
    std::size_t points_ = 0;
};

} // namespace zel::print
