#include "printing/StrokeBatch.h"

#include <algorithm>

namespace zel::print {
namespace {

// How many of the latest polylines a stroke looks at for one it continues: the curves' five
// passes are drawn in turn, so a pass continues the polyline five back.
constexpr std::size_t kOpenEnds = 8;

} // namespace

void StrokeBatch::add(Point from, Point to, const Pen& pen) {
    if (points_ == 0)
        pen_ = pen;
    const bool joins = pen.style == LineStyle::Solid && !(from == to);
    if (joins) {
        const std::size_t look = std::min(lines_.size(), kOpenEnds);
        for (std::size_t k = 0; k < look; ++k) {
            std::vector<Point>& line = lines_[lines_.size() - 1 - k];
            // A polyline of a stroke of no length is kept as it is.
            if (line.back() == from && !(line.front() == line.back() && line.size() == 2)) {
                line.push_back(to);
                ++points_;
                return;
            }
        }
    }
    lines_.push_back({from, to});
    points_ += 2;
}

void StrokeBatch::clear() {
    lines_.clear();
    points_ = 0;
}

} // namespace zel::print
