// A live feed running on a thread of its own: the link's bytes go to a WitsFeed and the well's
// writer, the files are synced in time by a timer, and the feed's status can be read from any
// thread. The window and zelcli wits-receive both run the feed through this class.
#pragma once

#include <QObject>
#include <QThread>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/MonotonicClock.h"
#include "wits/LinkTarget.h"
#include "wits/LiveWriter.h"
#include "wits/WitsFeed.h"

namespace zel {

class FeedWorker;

class LiveFeed : public QObject {
    Q_OBJECT
  public:
    LiveFeed(LinkTarget target, LiveWriter& writer, const MonotonicClock& clock);
    ~LiveFeed() override;

    // Called on the feed's thread for every frame taken; set before start().
    void setFrameObserver(WitsFeed::FrameObserver observer) { observer_ = std::move(observer); }

    // Starts the thread and the link.
    void start();
    // Ends the link and the thread, then writes and syncs everything pending (through
    // LiveWriter::finish) and reports how that went.
    Status stop();

    // What the status bar shows, as of the last event of the feed.
    FeedStatus status() const;

  signals:
    // Something shown in the status changed (the link, or frames arrived), or a second passed
    // (frames per minute). Queued from the feed thread.
    void changed();
    void linkUp(const QString& description);
    void linkDown(const QString& description);
    void linkNote(const QString& description);
    // The link cannot go on (see WitsLink::failed).
    void failed(const QString& message);
    // Writing into the well failed; the samples stay pending and are tried again.
    void writeFailed(const QString& message);

  private:
    friend class FeedWorker;
    void publish(const FeedStatus& s);

    LinkTarget target_;
    LiveWriter& writer_;
    const MonotonicClock& clock_;
    WitsFeed::FrameObserver observer_;
    QThread thread_;
    FeedWorker* worker_ = nullptr; // lives on thread_
    mutable std::mutex mutex_;
    FeedStatus status_;
    bool running_ = false;
};

} // namespace zel
