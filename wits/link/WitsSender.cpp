/*
 * Paces a replay onto a link. timer_ calls tick(), which sends each frame due since the link last
 * came up; nextFrame() builds each one from the source's next row. Sending goes on while the link
 * is up and at most kMaxUnsent bytes wait. Each up() restarts the count and queues last_ for
 * resending. When the rows run out and the link has sent everything, end() stops the link and
 * emits finished().
 */
#include "wits/link/WitsSender.h"

#include <algorithm>
#include <cmath>

namespace zel {

WitsSender::WitsSender(WitsLink& link, ReplaySource& source, const WitsMap& map, double framesPerSecond,
                       const MonotonicClock& clock)
    : link_(link), source_(source), map_(map), rate_(framesPerSecond), clock_(clock) {
    // Ticks often enough for the rate, and at least every 50 ms to notice the end.
    timer_.setInterval(std::clamp(static_cast<int>(1000.0 / rate_), 1, 50));
    connect(&timer_, &QTimer::timeout, this, &WitsSender::tick);
    connect(&link_, &WitsLink::up, this, [this] {
        since_ = clock_.nowMs();
        sentSince_ = 0;
        // The first frame after each up() repeats last_, unless no frame has been sent yet.
        resend_ = !last_.isEmpty();
        tick();
    });
}

void WitsSender::start() {
    link_.start();
    timer_.start();
}

void WitsSender::tick() {
    if (ending_)
        return;
    if (exhausted_ && !resend_) {
        if (link_.unsent() == 0)
            end();
        return;
    }
    if (!link_.isUp() || link_.unsent() > kMaxUnsent)
        return;
    // Frames due since the link came up, the first at once.
    const double elapsed = static_cast<double>(clock_.nowMs() - since_) / 1000.0;
    // The count includes one frame at the moment the link came up. At 2 frames a second, 1.6 s
    // after up() gives floor(3.2)+1 = 4 frames due.
    const auto due = static_cast<std::uint64_t>(std::floor(elapsed * rate_)) + 1;
    while (sentSince_ < due && link_.isUp() && link_.unsent() <= kMaxUnsent) {
        if (resend_) {
            resend_ = false;
            ++resent_;
        } else if (!nextFrame()) {
            exhausted_ = true;
            break;
        }
        if (!link_.send(last_))
            break;
        ++sentSince_;
    }
}

bool WitsSender::nextFrame() {
    if (!source_.next(row_))
        return false;
    text_.clear();
    appendReplayFrame(text_, map_, row_);
    last_ = QByteArray(text_.data(), static_cast<qsizetype>(text_.size()));
    ++sent_;
    if (!firstDepth_)
        firstDepth_ = row_.depth;
    lastDepth_ = row_.depth;
    return true;
}

void WitsSender::end() {
    ending_ = true;
    timer_.stop();
    link_.stop();
    emit finished(source_.status());
}

} // namespace zel
