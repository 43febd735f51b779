// The live feed in the window: one feed at a time into the open well, sharing the well's writer
// with the window (the user's curve edits go through it and win), held around every rewrite of
// the well and stopped before another well opens or the program ends. While it runs, the status
// bar shows the link, the last depth, frames per minute and the lines skipped; the curve tracks
// repaint as samples are written (at most every kRepaintIntervalMs), and the view follows the
// bit unless the user has scrolled away from it (see LiveFollow).
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/MonotonicClock.h"
#include "session/LogView.h"
#include "wits/LiveFeedSetup.h"
#include "wits/LiveFollow.h"
#include "wits/LiveWriter.h"
#include "wits/link/LiveFeed.h"

class QLabel;

namespace zel::ui {

class MainScreen;

class LiveFeedControl final : public QObject, public WellWriter {
    Q_OBJECT
  public:
    static constexpr int kRepaintIntervalMs = 40;

    explicit LiveFeedControl(MainScreen& window);
    ~LiveFeedControl() override;

    // Starts a feed into the open well. The message says why not (no well open, the setup or
    // the map is wrong, the curve files cannot be read); notes name mapped curves the well lacks.
    Status start(const LiveFeedSetup& setup, std::vector<std::string>* notes = nullptr);
    // Ends the link and the feed's thread, and writes and syncs every sample taken. Nothing when
    // no feed runs.
    Status stop();
    bool running() const { return feed_ != nullptr; }

    FeedStatus status() const;
    bool following() const { return follow_.following(); }
    LiveWriter* writer() { return writer_.get(); }

    // The well's other writer.
    Status writeEdited(std::string_view extension, std::int64_t firstSample,
                       const std::vector<float>& samples) override;
    bool holdForRewrite() override;
    void rewriteDone() override;
    void wellClosing() override;

  signals:
    void runningChanged(bool running);
    // The status bar's text changed.
    void statusChanged(const QString& text);

  private:
    void feedChanged();
    void samplesWritten();
    void repaintTracks();
    // Stops the feed and tells the user why.
    void stopWith(const std::string& reason);

    MainScreen& w_;
    SteadyClock clock_;
    std::unique_ptr<LiveWriter> writer_;
    std::unique_ptr<LiveFeed> feed_;
    QLabel* panel_ = nullptr;
    LiveFollow follow_;
    bool scrolling_ = false; // the follower's own scroll, not the user's
    int holds_ = 0;          // rewrites under way (one may run inside another)

    // Sample ranges written since the last repaint, gathered on the feed thread.
    std::mutex writtenMutex_;
    std::int64_t writtenFirst_ = -1, writtenLast_ = -1;
    std::atomic<bool> repaintQueued_{false};
    QElapsedTimer sinceRepaint_;
    QTimer repaintTimer_;
};

} // namespace zel::ui
