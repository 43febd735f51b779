/*
 * Runs one live feed into the open well from the window thread. start checks the setup and the
 * map, opens a LiveWriter on the well, and then starts a LiveFeed that reads the link on its own
 * thread and writes through that writer. The writer's listener, called on the feed thread, merges
 * the written sample ranges under writtenMutex_ and posts samplesWritten once; repaints are then
 * spaced at least kRepaintIntervalMs apart and skipped when the range is off screen. As the view's
 * well writer, the control sends curve edits through the LiveWriter, suspends it around rewrites
 * with nested holds counted, and stops the feed when the well closes.
 */
#include "wits/ui/LiveFeedControl.h"

#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>

#include "platform/FileSystem.h"
#include "session/numbers/NumberParsing.h"
#include "view/ui/LogPicture.h"
#include "view/ui/MainScreen.h"
#include "wellstore/CurveFile.h"
#include "wellstore/WellRules.h"
#include "wits/FeedStatusText.h"

namespace zel::ui {

// The panel stays hidden until a feed starts. The single-shot timer carries a repaint that came
// too soon after the last one.
LiveFeedControl::LiveFeedControl(MainScreen& window) : QObject(&window), w_(window) {
    panel_ = new QLabel(w_.statusBar());
    panel_->setObjectName("PanelLiveFeed");
    panel_->hide();
    w_.statusBar()->addPermanentWidget(panel_);
    repaintTimer_.setSingleShot(true);
    connect(&repaintTimer_, &QTimer::timeout, this, [this] { repaintTracks(); });
    // A scroll of the user's (the scroll bar, the arrow and page keys) may leave the bit.
    connect(w_.hscroll(), &QScrollBar::valueChanged, this, [this](int v) {
        // scrolling_ is raised while feedChanged moves the bar itself, so only the user's scrolls
        // reach follow_.
        if (feed_ && !scrolling_)
            follow_.userScrolled(v, w_.view().visibleSteps());
    });
}

// The window destroys its children after its own members (the view among them), so this ends
// the feed without touching the window: the thread ends and every sample taken is written.
LiveFeedControl::~LiveFeedControl() {
    if (!feed_)
        return;
    // The listener captures this, so it is cleared before the feed is stopped.
    writer_->setWrittenListener(nullptr);
    feed_->stop();
}

Status LiveFeedControl::start(const LiveFeedSetup& setup, std::vector<std::string>* notes) {
    LogView& view = w_.view();
    // Every check comes before anything is created, so a refused start leaves no writer or feed
    // behind; writer_ is set only once open has succeeded.
    if (feed_)
        return Status::invalidArgument("The live feed is running already");
    if (!view.session().isOpen())
        return Status::invalidArgument(view.noWellMessage());
    LinkTarget target;
    if (Status s = setup.check(target); !s)
        return s;
    WitsMap map;
    if (Status s = setup.loadMap(map); !s)
        return s;
    auto writer = std::make_unique<LiveWriter>(view.session(), std::move(map), localFileSystem(), clock_);
    if (Status s = writer->open(notes); !s)
        return s;
    writer_ = std::move(writer);
    // Runs on the feed's thread: gathers the written range and asks the window thread, once, to
    // repaint.
    writer_->setWrittenListener([this](int, std::int64_t first, std::int64_t last) {
        {
            std::lock_guard lock(writtenMutex_);
            // -1 means nothing has been gathered yet, so the first range is taken whole and later
            // ones widen it. For example, 100–120 and then 90–95 give 90–120.
            writtenFirst_ = writtenFirst_ < 0 ? first : std::min(writtenFirst_, first);
            writtenLast_ = std::max(writtenLast_, last);
        }
        // exchange returns the old flag, so only the first write since the last samplesWritten
        // posts a call; later writes only widen the range.
        if (!repaintQueued_.exchange(true))
            QMetaObject::invokeMethod(
                this, [this] { samplesWritten(); }, Qt::QueuedConnection);
    });
    // The feed holds *writer_, so stop ends the feed before the writer is destroyed.
    feed_ = std::make_unique<LiveFeed>(target, *writer_, clock_);
    connect(feed_.get(), &LiveFeed::changed, this, [this] { feedChanged(); });
    connect(feed_.get(), &LiveFeed::failed, this,
            [this](const QString& m) { stopWith("The live feed stopped: " + m.toStdString()); });
    connect(feed_.get(), &LiveFeed::writeFailed, this, [this](const QString& m) {
        w_.statusBar()->showMessage("The live feed cannot write into the well (it tries again): " + m, 10000);
    });
    view.setWellWriter(this);
    follow_.start();
    feed_->start();
    panel_->show();
    // Called once here so the panel shows the link's state right away.
    feedChanged();
    emit runningChanged(true);
    return Status::success();
}

Status LiveFeedControl::stop() {
    if (!feed_)
        return Status::success();
    // The status is taken before feed_ is reset so that the panel can keep the final counts.
    Status s = feed_->stop(); // the thread has ended: nothing writes any more
    FeedStatus last = feed_->status();
    feed_.reset();
    writer_->setWrittenListener(nullptr);
    writer_.reset();
    // Holds taken for rewrites under way go with the writer.
    holds_ = 0;
    // The view's writer is cleared only if it still points at this control.
    if (w_.view().wellWriter() == this)
        w_.view().setWellWriter(nullptr);
    last.link = "stopped";
    const QString text = QString::fromStdString(feedStatusText(last));
    panel_->setText(text);
    emit statusChanged(text);
    w_.logPicture()->update();
    emit runningChanged(false);
    return s;
}

FeedStatus LiveFeedControl::status() const {
    return feed_ ? feed_->status() : FeedStatus{};
}

void LiveFeedControl::stopWith(const std::string& reason) {
    Status s = stop();
    // If stopping also failed, its message is added below the reason.
    w_.context().gateway.message(s ? reason : reason + "\n" + s.message(), Icon::Warning);
}

Status LiveFeedControl::writeEdited(std::string_view extension, std::int64_t firstSample,
                                    const std::vector<float>& samples) {
    // While a feed runs, edits go through its writer; otherwise they go straight into the curve
    // file.
    if (writer_)
        return writer_->writeEdited(extension, firstSample, samples);
    return writeCurveSamples(w_.view().session().file(extension), firstSample, samples);
}

bool LiveFeedControl::holdForRewrite() {
    if (!writer_)
        return true;
    // If suspend fails, the rewrite is refused and holds_ is not counted.
    if (Status s = writer_->suspend(); !s) {
        w_.context().gateway.message(
            "The live feed could not write its samples into the well, so the well is not changed now: " +
                s.message(),
            Icon::Warning);
        return false;
    }
    ++holds_;
    return true;
}

void LiveFeedControl::rewriteDone() {
    // A rewrite inside another lets go only when the outer one ends.
    if (holds_ > 0 && --holds_ > 0)
        return;
    if (!writer_ || !writer_->suspended())
        return;
    const WellSession& well = w_.view().session();
    if (!well.isOpen()) {
        stopWith("The live feed stopped: the well was closed");
        return;
    }
    const Status s = writer_->resume(well);
    // A failed resume that leaves the writer suspended means the well could not be bound, so the
    // feed ends. A failed resume that is no longer suspended keeps its samples for a later
    // attempt.
    if (writer_->suspended()) {
        // The well as it now is could not be bound (a curve file cannot be read).
        stopWith("The live feed stopped: " + s.message());
        return;
    }
    if (!s) // the samples stay pending and are tried again
        w_.statusBar()->showMessage(
            QString::fromStdString("The live feed cannot write into the well (it tries again): " +
                                   s.message()),
            10000);
    w_.logPicture()->update();
}

void LiveFeedControl::wellClosing() {
    if (Status s = stop(); !s)
        w_.context().gateway.message("The live feed's last samples could not be written: " + s.message(),
                                     Icon::Warning);
}

void LiveFeedControl::feedChanged() {
    if (!feed_)
        return;
    const FeedStatus st = feed_->status();
    const QString text = QString::fromStdString(feedStatusText(st));
    if (text != panel_->text()) {
        panel_->setText(text);
        emit statusChanged(text);
    }
    const LogView& view = w_.view();
    const WellSession& well = view.session();
    // The view follows only a depth that lies within the well's top and bottom.
    if (!st.lastDepth || !well.isOpen() || *st.lastDepth < well.header.TopDepth ||
        *st.lastDepth > well.header.BottomDepth)
        return;
    // The depth's sample index divided by kSamplesPerStep gives the step that holds the bit, the
    // unit the scroll bar counts in.
    const std::int64_t bitStep =
        sampleIndexFor(*st.lastDepth, well.header.TopDepth, well.step) / kSamplesPerStep;
    if (auto to = follow_.bitAt(bitStep, view.scrollValue(), view.visibleSteps(), view.scrollMaximum())) {
        scrolling_ = true;
        w_.hscroll()->setValue(static_cast<int>(*to)); // the window reloads there and repaints
        scrolling_ = false;
    }
}

void LiveFeedControl::samplesWritten() {
    // The flag is cleared first, so a write that arrives during this call posts another one.
    repaintQueued_ = false;
    // With no repaint yet, a full interval counts as passed. A repaint 15 ms ago waits another 25
    // ms, and a timer that is already running covers any range gathered since.
    const qint64 since = sinceRepaint_.isValid() ? sinceRepaint_.elapsed() : kRepaintIntervalMs;
    if (since >= kRepaintIntervalMs)
        repaintTracks();
    else if (!repaintTimer_.isActive())
        repaintTimer_.start(static_cast<int>(kRepaintIntervalMs - since));
}

void LiveFeedControl::repaintTracks() {
    std::int64_t first, last;
    {
        std::lock_guard lock(writtenMutex_);
        first = writtenFirst_;
        last = writtenLast_;
        // The range is taken and reset under the lock, so samples written after this go to the
        // next repaint.
        writtenFirst_ = writtenLast_ = -1;
    }
    if (first < 0)
        return;
    // The picture reads the samples of the visible steps and the one before them.
    const LogView& view = w_.view();
    // For example, a scroll value of 10 with 20 visible steps covers samples from 9 ×
    // kSamplesPerStep to 31 × kSamplesPerStep.
    const std::int64_t shownFirst = (view.scrollValue() - 1) * kSamplesPerStep;
    const std::int64_t shownLast = (view.scrollValue() + view.visibleSteps() + 1) * kSamplesPerStep;
    if (last < shownFirst || first > shownLast)
        return;
    w_.logPicture()->update();
    // The interval restarts only when a repaint actually happens.
    sinceRepaint_.restart();
}

} // namespace zel::ui
