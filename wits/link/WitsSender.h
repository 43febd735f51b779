// The simulator's sending side: frames of a replay, one per row, sent over a link at a given
// number of frames per second while the link is up. When the link is lost the sender waits;
// once it is up again it resends the frame it sent last, which may not have arrived whole, and
// goes on from there. The receiving feed recognises the repeat when it did arrive.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

#include "platform/MonotonicClock.h"
#include "wits/Replay.h"
#include "wits/link/WitsLink.h"

namespace zel {

class WitsSender : public QObject {
    Q_OBJECT
  public:
    // Frames handed to the link while it is this far behind are held back.
    static constexpr qint64 kMaxUnsent = 1 << 20;

    WitsSender(WitsLink& link, ReplaySource& source, const WitsMap& map, double framesPerSecond,
               const MonotonicClock& clock);

    void start();
    std::uint64_t framesSent() const { return sent_; }
    std::uint64_t framesResent() const { return resent_; }
    std::optional<double> firstDepth() const { return firstDepth_; }
    std::optional<double> lastDepth() const { return lastDepth_; }

  signals:
    // Every frame has been sent and the link ended; the status is the replay's.
    void finished(const Status& status);

  private:
    void tick();
    bool nextFrame();
    void end();

    WitsLink& link_;
    ReplaySource& source_;
    const WitsMap& map_;
    double rate_;
    const MonotonicClock& clock_;
    QTimer timer_;
    std::int64_t since_ = 0;      // when the link came up
    std::uint64_t sentSince_ = 0; // frames sent since then
    std::uint64_t sent_ = 0, resent_ = 0;
    QByteArray last_; // the frame sent last
    bool resend_ = false, exhausted_ = false, ending_ = false;
    std::optional<double> firstDepth_, lastDepth_;
    std::string text_;
    ReplayRow row_;
};

} // namespace zel
