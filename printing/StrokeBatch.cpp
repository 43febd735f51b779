#include "printing/StrokeBatch.h"

#include <algorithm>
#include <cmath>

namespace zel::print {
namespace {

// How many of the latest polylines a stroke looks at for one it continues, and a polyline for
// one it repeats: the curves' five passes are drawn in turn, so a pass continues the polyline
// five back.
constexpr std::size_t kRecent = 8;

} // namespace

void StrokeBatch::add(Point from, Point to, const Pen& pen) {
    if (points_ == 0)
        pen_ = pen;
    const bool joins = pen.style == LineStyle::Solid && !(from == to);
    if (joins) {
        const std::size_t look = std::min(lines_.size(), kRecent);
        for (std::size_t k = 1; k <= look; ++k) {
            const std::size_t i = lines_.size() - k;
            if (open_[i] && lines_[i].back() == from) {
                lines_[i].push_back(to);
                ++points_;
                return;
            }
        }
    }
    lines_.push_back({from, to});
    open_.push_back(joins);
    points_ += 2;
}

void StrokeBatch::addDot(Point at, const Pen& pen) {
    if (points_ == 0)
        pen_ = pen;
    lines_.push_back({at, {at.x, at.y + kDotLength}});
    open_.push_back(false);
    points_ += 2;
}

void StrokeBatch::clear() {
    lines_.clear();
    open_.clear();
    points_ = 0;
}

std::vector<std::optional<StrokeBatch::Copy>> StrokeBatch::copies(std::size_t minPoints,
                                                                  double tolerance) const {
    std::vector<std::optional<Copy>> out(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::vector<Point>& line = lines_[i];
        if (line.size() < minPoints)
            continue;
        for (std::size_t j = i > kRecent ? i - kRecent : 0; j < i; ++j) {
            const std::vector<Point>& base = lines_[j];
            if (out[j] || base.size() != line.size())
                continue;
            const Point d{line[0].x - base[0].x, line[0].y - base[0].y};
            bool same = !(d.x == 0 && d.y == 0); // a repeat in place is drawn as it is
            for (std::size_t k = 1; k < line.size() && same; ++k)
                same = std::fabs(line[k].x - base[k].x - d.x) <= tolerance &&
                       std::fabs(line[k].y - base[k].y - d.y) <= tolerance;
            if (same) {
                out[i] = Copy{j, d};
                break;
            }
        }
    }
    return out;
}

} // namespace zel::print
