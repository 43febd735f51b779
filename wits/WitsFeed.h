// A live feed on one link: the bytes the link delivers are split into frames and handed to the
// well's writer, and the feed keeps what its status shows (the link, the last depth, frames per
// minute, the lines skipped). Used on the feed's own thread only; the writer may be shared.
//
// When the link is lost, the partial frame is dropped, so the bytes of the next connection never
// complete a frame begun on the last. A unit that resends its last frame on reconnecting (as the
// program's own sender does, not knowing whether it arrived whole) is recognised: the first
// frame after a reconnection that is identical to the last frame taken is a repeat and skipped.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/MonotonicClock.h"
#include "wits/LiveWriter.h"
#include "wits/WitsReader.h"

namespace zel {

struct FeedStatus {
    bool linkUp = false;
    std::string link; // what the link is doing, in words
    std::optional<double> lastDepth;
    std::uint64_t framesPerMinute = 0; // frames of the last sixty seconds
    WitsReaderCounts reader;
    ReadingCounts readings;
    std::uint64_t repeats = 0;

    // Lines of frames skipped as unreadable: garbled, or with a value that is not a number.
    std::uint64_t linesSkipped() const { return reader.garbledLines + readings.notNumber; }
};

class WitsFeed {
  public:
    using FrameObserver = std::function<void(const WitsFrame&, const FrameOutcome&)>;

    WitsFeed(LiveWriter& writer, const MonotonicClock& clock) : writer_(writer), clock_(clock) {}

    // Reads the bytes, hands complete frames to the writer and has it write what is pending.
    Status received(std::string_view bytes);
    void linkUp(std::string description);
    void linkDown(std::string description);
    // Shows a change of the link that is neither up nor down ("listening on ...").
    void linkNote(std::string description);

    // Called for every frame taken, with what became of it.
    void setFrameObserver(FrameObserver observer) { observer_ = std::move(observer); }

    FeedStatus status() const;

  private:
    void frame(const WitsFrame& f);
    void countFrame();

    LiveWriter& writer_;
    const MonotonicClock& clock_;
    WitsReader reader_;
    FrameObserver observer_;
    bool linkUp_ = false;
    std::string link_ = "not started";
    bool checkRepeat_ = false;
    WitsFrame last_;
    std::uint64_t repeats_ = 0;
    // Frames received in each of the last sixty seconds, by second.
    std::array<std::uint64_t, 60> perSecond_{};
    std::array<std::int64_t, 60> secondOf_{};
};

} // namespace zel
