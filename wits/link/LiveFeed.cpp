/*
 * Runs the feed on thread_ through a FeedWorker, which start creates, moves to that thread and
 * begins by a queued call. The link, its timers and the WitsFeed are therefore made and used
 * there. Each link signal goes into the WitsFeed, and publish then copies the feed's status under
 * mutex_ for status() to read from any thread. A single-shot timer flushes the writer when
 * syncDueMs asks. stop blocks until the worker has ended the link, then quits the thread and
 * finishes the writer.
 */
#include "wits/link/LiveFeed.h"

#include <QTimer>

#include "wits/link/WitsLink.h"

namespace zel {

// Lives on the feed thread: owns the link and the WitsFeed.
class FeedWorker final : public QObject {
  public:
    // The observer is copied when start builds the worker, so one set later is not seen.
    explicit FeedWorker(LiveFeed& owner) : owner_(owner), feed_(owner.writer_, owner.clock_) {
        feed_.setFrameObserver(owner.observer_);
    }

    // begin runs on the feed thread through a queued call, so the timers and the link made here
    // belong to that thread and their signals are handled there.
    void begin() {
        sync_ = new QTimer(this);
        sync_->setSingleShot(true);
        connect(sync_, &QTimer::timeout, this, [this] { flush(); });
        // Frames per minute fall when the unit falls silent: the status is made again every second.
        tick_ = new QTimer(this);
        connect(tick_, &QTimer::timeout, this, [this] { publish(); });
        tick_->start(1000);
        link_ = makeWitsLink(owner_.target_);
        WitsLink* l = link_.get();
        // Each read puts the bytes into the feed, reports the write outcome, re-arms the sync
        // timer and publishes the status.
        connect(l, &WitsLink::received, this, [this](const QByteArray& b) {
            Status s = feed_.received(std::string_view(b.constData(), static_cast<std::size_t>(b.size())));
            report(s);
            armSync();
            publish();
        });
        connect(l, &WitsLink::up, this, [this](const QString& d) {
            feed_.linkUp(d.toStdString());
            publish();
            emit owner_.linkUp(d);
        });
        connect(l, &WitsLink::down, this, [this](const QString& d) {
            feed_.linkDown(d.toStdString());
            publish();
            emit owner_.linkDown(d);
        });
        connect(l, &WitsLink::note, this, [this](const QString& d) {
            feed_.linkNote(d.toStdString());
            publish();
            emit owner_.linkNote(d);
        });
        connect(l, &WitsLink::failed, this, [this](const QString& m) {
            feed_.linkNote(m.toStdString());
            publish();
            emit owner_.failed(m);
        });
        l->start();
    }

    // Stops the link and lets the bytes it still delivers in; the caller then finishes the writer.
    void end() {
        if (tick_)
            tick_->stop();
        if (sync_)
            sync_->stop();
        if (link_) {
            // Disconnected first, so whatever the link emits while it stops reaches neither the
            // feed nor the owner's signals.
            link_->disconnect(this);
            link_->stop();
            link_.reset();
        }
        publish();
    }

  private:
    void flush() {
        report(owner_.writer_.flush());
        armSync();
    }

    void armSync() {
        // For example, a sync due at 5300 with the clock at 5000 waits 300 ms, or 1000 ms while
        // failing; a due time already past gives 0.
        const std::optional<std::int64_t> due = owner_.writer_.syncDueMs();
        if (!due)
            return;
        // After a failure the files are tried again a second later, not in a tight loop.
        const std::int64_t wait = std::max<std::int64_t>(failing_ ? 1000 : 0, *due - owner_.clock_.nowMs());
        // A pending sync is only brought forward, never pushed back, so a steady flow of reads
        // cannot keep delaying it.
        if (!sync_->isActive() || sync_->remainingTime() > wait)
            sync_->start(static_cast<int>(wait));
    }

    void report(const Status& s) {
        failing_ = !s;
        if (!s) {
            emit owner_.writeFailed(QString::fromStdString(s.message()));
            // Samples still pending are tried again a second later at the latest.
            if (!sync_->isActive())
                sync_->start(1000);
        }
    }

    void publish() {
        owner_.publish(feed_.status());
        emit owner_.changed();
    }

    LiveFeed& owner_;
    WitsFeed feed_;
    std::unique_ptr<WitsLink> link_;
    QTimer* sync_ = nullptr;
    QTimer* tick_ = nullptr;
    bool failing_ = false;
};

LiveFeed::LiveFeed(LinkTarget target, LiveWriter& writer, const MonotonicClock& clock)
    : target_(std::move(target)), writer_(writer), clock_(clock) {}

LiveFeed::~LiveFeed() {
    stop();
}

void LiveFeed::start() {
    if (running_)
        return;
    running_ = true;
    worker_ = new FeedWorker(*this);
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
    QMetaObject::invokeMethod(
        worker_, [w = worker_] { w->begin(); }, Qt::QueuedConnection);
}

Status LiveFeed::stop() {
    if (!running_)
        return Status::success();
    running_ = false;
    // BlockingQueuedConnection waits until end has run on the feed thread, so stop must not be
    // called from that thread.
    QMetaObject::invokeMethod(
        worker_, [w = worker_] { w->end(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    worker_ = nullptr;
    // The writer is finished only after the thread has stopped, so the worker no longer uses it.
    return writer_.finish();
}

void LiveFeed::publish(const FeedStatus& s) {
    std::lock_guard lock(mutex_);
    status_ = s;
}

FeedStatus LiveFeed::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

} // namespace zel
