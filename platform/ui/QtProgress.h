// Progress on Qt: the hourglass (wait) pointer, a progress bar and a status text in the
// main window's status bar; events are processed so the window repaints during long work.
#pragma once

#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>

#include "platform/Progress.h"

namespace zel::ui {

class QtProgress : public ProgressSink {
public:
    QtProgress() = default;
    QtProgress(QStatusBar* bar, QProgressBar* progress) : status_(bar), bar_(progress) {}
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
    int depth_ = 0;
};

}  // namespace zel::ui
