/*
 * Passes each received chunk through the reader, hands each complete frame to the shared writer,
 * and then flushes. Every frame is counted in a 60-slot ring, one slot per second. linkDown arms a
 * one-time check that drops a resent copy of the last frame taken.
 */
#include "wits/WitsFeed.h"

#include <algorithm>

namespace zel {
namespace {

// Frames match only when both have the same number of readings, with equal code, number flag and
// value in the same order.
bool sameReadings(const WitsFrame& a, const WitsFrame& b) {
    return std::equal(a.readings.begin(), a.readings.end(), b.readings.begin(), b.readings.end(),
                      [](const WitsReading& x, const WitsReading& y) {
                          return x.code == y.code && x.isNumber == y.isNumber && x.value == y.value;
                      });
}

} // namespace

Status WitsFeed::received(std::string_view bytes) {
    reader_.feed(bytes, [this](const WitsFrame& f) { frame(f); });
    return writer_.flush();
}

void WitsFeed::frame(const WitsFrame& f) {
    countFrame();
    // Only the first frame after a reconnection is checked, and the flag is cleared whether or not
    // it matches. A repeat is counted but reaches neither the writer nor the observer.
    if (checkRepeat_) {
        checkRepeat_ = false;
        if (sameReadings(f, last_)) {
            ++repeats_;
            return;
        }
    }
    last_.readings.assign(f.readings.begin(), f.readings.end());
    const FrameOutcome outcome = writer_.take(f);
    if (observer_)
        observer_(f, outcome);
}

void WitsFeed::countFrame() {
    const std::int64_t second = clock_.nowMs() / 1000;
    // The slot is the second modulo 60, kept non-negative. Second 125 uses slot 5, and the slot is
    // zeroed first if it still holds an older second's count.
    const std::size_t slot = static_cast<std::size_t>(((second % 60) + 60) % 60);
    if (secondOf_[slot] != second) {
        secondOf_[slot] = second;
        perSecond_[slot] = 0;
    }
    ++perSecond_[slot];
}

void WitsFeed::linkUp(std::string description) {
    linkUp_ = true;
    link_ = std::move(description);
}

void WitsFeed::linkDown(std::string description) {
    reader_.reset();
    linkUp_ = false;
    link_ = std::move(description);
    // The check is armed only once some frame has been taken.
    checkRepeat_ = !last_.readings.empty();
}

void WitsFeed::linkNote(std::string description) {
    link_ = std::move(description);
}

FeedStatus WitsFeed::status() const {
    FeedStatus s;
    s.linkUp = linkUp_;
    s.link = link_;
    s.lastDepth = writer_.lastDepth();
    const std::int64_t now = clock_.nowMs() / 1000;
    for (std::size_t i = 0; i < perSecond_.size(); ++i)
        if (now - secondOf_[i] < 60 && perSecond_[i] > 0)
            s.framesPerMinute += perSecond_[i];
    s.reader = reader_.counts();
    s.readings = writer_.counts();
    s.repeats = repeats_;
    return s;
}

} // namespace zel
