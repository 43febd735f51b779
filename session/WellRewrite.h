// The protocol around every operation that rewrites the open well's files itself: write the
// record window back, forget its position so the stale window is not written over the work, do
// the work, then read the window again where it was. Observers of the well hear of the rewrite
// before the work starts (the edit history, which names bytes the work may change). The well's
// other writer (the live feed) is held for the whole rewrite and let go after the reload.
#pragma once

#include "session/LogView.h"

namespace zel {

class WellRewrite {
  public:
    // Stores a text still being typed and writes the record window back. When either fails, the
    // rewrite does not start (the user has been told) and nothing is reloaded at the end.
    explicit WellRewrite(LogView& view)
        : view_(view), started_(view.storePendingEdits() && view.commit() && holdWriter(view)) {
        if (started_) {
            view_.window().forgetPosition();
            view_.notifyWell(LogView::WellEvent::Rewritten);
        }
    }
    // Reads the window again at the current scroll value, so the work is on screen; not when the
    // work has read it itself (opening the well it made).
    ~WellRewrite() {
        if (started_ && view_.session().isOpen() && view_.window().newPosition() == 0)
            view_.reload();
        if (started_ && view_.wellWriter())
            view_.wellWriter()->rewriteDone();
    }
    WellRewrite(const WellRewrite&) = delete;
    WellRewrite& operator=(const WellRewrite&) = delete;

    // False when the work must not run.
    bool started() const { return started_; }
    explicit operator bool() const { return started_; }

  private:
    static bool holdWriter(LogView& view) {
        return !view.wellWriter() || view.wellWriter()->holdForRewrite();
    }

    LogView& view_;
    bool started_;
};

} // namespace zel
