// The main window's state without widgets: the open well, the record window, the window size
// rules, horizontal scrolling and the opening of wells. The Qt window binds its controls to this.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Progress.h"
#include "platform/UserGateway.h"
#include "view/RecordWindow.h"
#include "wellstore/WellLock.h"
#include "wellstore/WellRules.h"
#include "wellstore/WellSession.h"

namespace zel {

struct Depths {
    double depth = 0;       // depth of the step under the pointer
    double fileTvd = -1;    // the step's true vertical depth from the ".TVD" file
    double pointerTvd = -1; // true vertical depth at the pointer's height; -1 outside the track
    double scale = -1;      // pixels per unit of true vertical depth; -1 when the range is empty
};

class LogView {
  public:
    static constexpr int kWidthExtra = 37; // window width = 15 n + 37
    static constexpr int kMaxHeight = 700;
    static constexpr int kDefaultScrollMaximum = 1000;

    explicit LogView(UserGateway& gateway) : gateway_(gateway) {}

    WellSession& session() { return session_; }
    const WellSession& session() const { return session_; }
    RecordWindow& window() { return window_; }
    const RecordWindow& window() const { return window_; }

    std::int64_t scrollValue() const { return scroll_; }
    std::int64_t scrollMaximum() const { return scrollMax_; }
    int visibleSteps() const { return visible_; }

    // Window size rules: returns the size the window must take for a requested size.
    struct Size {
        int width, height;
    };
    Size resize(int width, int height);

    // Reload of the record window at scroll value v (the horizontal scroll handler): writes the
    // window back, reads it at v, checks it. Without an open well tells the user and does nothing.
    void scrollTo(std::int64_t v);
    // Re-reads at the current scroll value with write-back (other operations call this after changing files).
    void reload() { scrollTo(scroll_); }
    // Writes the window back without moving (before operations that read the data file). False
    // when the write failed and the window holds changes: the window keeps them and its position,
    // the user has been told (once until a write succeeds), and the next write-back tries again.
    bool commit();

    // Opens the well with these paths; messages go through the gateway. On failure the
    // previous well stays open.
    bool OpenOldFile(const WellPaths& paths, LogKind kind, ProgressSink* progress = nullptr);
    // Sets the paths of a project directory and opens it.
    bool openDirectory(const std::filesystem::path& dir, ProgressSink* progress = nullptr);

    // The text of status-bar panel 1 while the scroll box is dragged to v.
    std::string dragDepthText(std::int64_t v) const;

    std::optional<Depths> GetDepths(int x, int y) const;

    // The message that scrolling with no well open shows.
    std::string noWellMessage() const { return "Open or create a" + session_.kindWord + "file first"; }

    // Writes the record window back; the first step of the shutdown. A text still being typed is
    // stored first. When either fails, asks whether to close anyway; false when the program must
    // stay open.
    bool shutdown();

    // Edits held outside the record window (a text still in the text editor) are stored, as the
    // user would store them, before the well goes away or is rewritten: before another well is
    // opened, at the shutdown and when a WellRewrite starts. The hook returns false when they
    // could not be stored (the user has been told); the operation then stops.
    void setPendingEditsStore(std::function<bool()> store) { storePending_ = std::move(store); }
    bool storePendingEdits() { return !storePending_ || storePending_(); }
    // Stores a text still open in the editor, then writes the record window back, so that a copy,
    // a backup, a transmission or an export read from the files is what the user sees. False
    // when either failed; the user has been told.
    bool writeOpenWork() { return storePendingEdits() && commit(); }

    // Called after every reload so the window can repaint and rebuild its labels.
    std::function<void()> onReloaded;
    // Called when a well has been opened or created: caption, menus, scroll bar.
    std::function<void()> onOpened;

    // What happened to the open well's files that anything remembered about them no longer holds:
    // another well was opened or created, or an operation rewrote the files (WellRewrite says so).
    enum class WellEvent { Opened, Rewritten };
    void addWellObserver(std::function<void(WellEvent)> f) { wellObservers_.push_back(std::move(f)); }
    void notifyWell(WellEvent e) {
        for (auto& f : wellObservers_)
            f(e);
    }

    // After a well was created or its files rewritten: adopt the session, size the scroll bar
    // (the steps beyond one screen), scroll to v and read the window. The window is not written
    // back first: callers that rewrite the data file commit or forget the window before they start.
    void adoptWell(WellSession session, std::int64_t v = 0);

    // The message shown when the record window cannot be written back; the reason follows it.
    static constexpr const char* kWriteBackFailed =
        "The changes of the log could not be written to the well. They are kept and written again at the "
        "next scroll: ";

    static constexpr const char* kCloseWithoutChanges =
        "The changes of the log could not be written to the well. Close anyway and lose them? ";
    static constexpr const char* kCloseWithoutText =
        "The text in the editor could not be stored. Close anyway and lose it?";

  private:
    void setScrollMaximumForWell();
    // Reads the window of a well just opened at the scroll value and tells everyone of it.
    void showOpenedWell();
    // Tells the user of a failed write-back, once until a write-back succeeds again.
    void reportWriteBack(const Status& s);

    UserGateway& gateway_;
    WellSession session_;
    RecordWindow window_;
    std::int64_t scroll_ = 0;
    std::int64_t scrollMax_ = kDefaultScrollMaximum;
    int visible_ = (800 - kWidthExtra + kStepPixels / 2) / kStepPixels;
    bool writeBackReported_ = false;
    std::vector<std::function<void(WellEvent)>> wellObservers_;
    std::function<bool()> storePending_;
    WellLock lock_; // the open well's folder, so zelcli does not rewrite it meanwhile
};

} // namespace zel
