/*
 * Keeps PendingPaint's ordering state. Boxes gather into runs of one colour and strokes into
 * groups, and a running box around the strokes' ink decides whether a later box may be painted
 * ahead of them. runOpen_ and groupOpen_ are never both true, so a box ends a group and a stroke
 * ends a run.
 */
#include "printing/PendingPaint.h"

#include <algorithm>

namespace zel::print {

bool PendingPaint::takesFill(const Box& drawn) const {
    // With no strokes pending, any box may go first.
    if (strokes_.empty())
        return true;
    const Bounds box = boundsOf(drawn.corner, drawn.opposite);
    // Apart when the box, widened by the gap, misses the strokes' ink on one side at least.
    return box.right + gap_ < ink_.left || ink_.right < box.left - gap_ || box.bottom + gap_ < ink_.top ||
           ink_.bottom < box.top - gap_;
}

void PendingPaint::addFill(const Box& box, Color color) {
    // A new run starts after a stroke or on a change of colour, even when an earlier run had this
    // colour.
    if (!runOpen_ || runs_.back().color != color)
        runs_.push_back({color, {}});
    runs_.back().boxes.push_back(box);
    runOpen_ = true;
    groupOpen_ = false;
    ++boxes_;
}

StrokeBatch& PendingPaint::group() {
    if (!groupOpen_)
        strokes_.emplace_back();
    groupOpen_ = true;
    runOpen_ = false;
    return strokes_.back();
}

void PendingPaint::widenInk(Point a, Point b, double reach) {
    const Bounds s = boundsOf(a, b);
    const Bounds w{s.left - reach, s.top - reach, s.right + reach, s.bottom + reach};
    // widenInk runs before group() adds the stroke, so an empty list means this is the first
    // stroke, and the old ink_ is replaced, not merged.
    if (strokes_.empty()) {
        ink_ = w;
        return;
    }
    ink_ = {std::min(ink_.left, w.left), std::min(ink_.top, w.top), std::max(ink_.right, w.right),
            std::max(ink_.bottom, w.bottom)};
}

void PendingPaint::addStroke(Point from, Point to, const Pen& pen) {
    // The reach is at least one pixel, so a pen of width 0 still reserves ink around its line.
    widenInk(from, to, std::max(1, pen.width));
    StrokeBatch& g = group();
    const std::size_t before = g.points();
    g.add(from, to, pen);
    // points_ grows by what the batch reports it added.
    points_ += g.points() - before;
}

void PendingPaint::addDot(Point at, const Pen& pen) {
    widenInk(at, {at.x, at.y + kDotLength}, std::max(1, pen.width));
    StrokeBatch& g = group();
    const std::size_t before = g.points();
    g.addDot(at, pen);
    points_ += g.points() - before;
}

void PendingPaint::clear() {
    runs_.clear();
    runOpen_ = false;
    boxes_ = 0;
    strokes_.clear();
    groupOpen_ = false;
    points_ = 0;
    ink_ = {};
}

} // namespace zel::print
