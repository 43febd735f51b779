// Progress on Qt: the hourglass (wait) pointer, a progress bar and a status text in the
// main window's status bar; events are processed so the window repaints during long work.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>

#include "platform/Progress.h"

namespace zel::ui {

struct QtProgressOptions {
    bool hideBarWhenIdle = true;  // a status-bar gauge hides; a window's own bar stays
    bool acceptUserInput = false; // modeless windows let the user work while they import
};

class QtProgress : public ProgressSink {
  public:
    using Options = QtProgressOptions;

    QtProgress() = default;
    QtProgress(QStatusBar* bar, QProgressBar* progress, Options options = {})
        : status_(bar), bar_(progress), options_(options) {}
    void attach(QStatusBar* bar, QProgressBar* progress) {
        status_ = bar;
        bar_ = progress;
    }
    void busy(bool on) override;
    void progress(long value, long maximum) override;
    void status(const std::string& text) override;
    bool keepResponsive() override;

  private:
    QPointer<QStatusBar> status_;
    QPointer<QProgressBar> bar_;
    Options options_;
    int depth_ = 0;
    QElapsedTimer sinceEvents_;
};

} // namespace zel::ui
