/*
 * Busy calls nest through a depth count: the first on sets the wait cursor, and the matching last
 * off restores it and may hide the bar. Progress and status updates each end in keepResponsive,
 * which throttles event processing by a timer. User input is processed only when the options allow
 * it.
 */
#include "platform/ui/QtProgress.h"

#include <QApplication>

namespace zel::ui {

void QtProgress::busy(bool on) {
    if (on) {
        if (depth_++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (depth_ > 0) {
        if (--depth_ == 0) {
            QApplication::restoreOverrideCursor();
            if (bar_ && options_.hideBarWhenIdle)
                bar_->hide();
        }
    }
}

void QtProgress::progress(long value, long maximum) {
    if (!bar_)
        return;
    // Scale to int range; QProgressBar holds ints.
    double fraction = maximum > 0 ? static_cast<double>(value) / static_cast<double>(maximum) : 0;
    bar_->setRange(0, 1000);
    bar_->setValue(static_cast<int>(fraction * 1000));
    // A bar hidden when idle is shown again on the first update after it was hidden.
    if (options_.hideBarWhenIdle)
        bar_->show();
    keepResponsive();
}

void QtProgress::status(const std::string& text) {
    if (status_)
        status_->showMessage(QString::fromStdString(text));
    keepResponsive();
}

bool QtProgress::keepResponsive() {
    // Repaint at most every 50 ms so long work stays fast.
    if (!sinceEvents_.isValid() || sinceEvents_.elapsed() > 50) {
        QApplication::processEvents(options_.acceptUserInput ? QEventLoop::AllEvents
                                                             : QEventLoop::ExcludeUserInputEvents);
        sinceEvents_.restart();
    }
    // Returns false in every case.
    return false;
}

} // namespace zel::ui
