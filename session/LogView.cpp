/*
 * LogView ties together three things: the open well's WellSession, a RecordWindow of depth records
 * around the visible steps, and the scroll state (scroll_, scrollMax_, visible_). Each move,
 * whether a resize, a scroll, opening another well or shutting down, first writes the window back.
 * A failed write is tolerated only when the window holds no changes. writeBackReported_ keeps a
 * run of failures to one message until a write succeeds or the window is clean again. A new well
 * is built in a copy and swapped in only after pending text and the window are stored, and
 * onOpened and onReloaded follow each fresh read.
 */
#include "session/LogView.h"

#include <algorithm>
#include <cmath>

#include "session/numbers/NumberParsing.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/TextHelpers.h"

namespace zel {

LogView::Size LogView::resize(int width, int height) {
    height = std::min(height, kMaxHeight);
    // n is the width in whole steps, rounded to nearest and at least 1; the returned width snaps
    // back to n steps plus the fixed extra.
    int n =
        std::max(1, static_cast<int>(std::lround(static_cast<double>(width - kWidthExtra) / kStepPixels)));
    // With no well there is nothing to write or read, so the window is only re-dimensioned to the
    // visible steps plus the look-back.
    if (!session_.isOpen()) {
        visible_ = n;
        window_.resize(n + RecordWindow::kLookBack);
        return {kStepPixels * n + kWidthExtra, height};
    }
    if (!commit())
        return {kStepPixels * visible_ + kWidthExtra, height}; // the window keeps its size and changes
    std::int64_t m = session_.stepSpan();
    // A well shorter than the screen shrinks the view: with stepSpan 20 and n 40, n becomes 20 and
    // scrollMax_ 0; with stepSpan 100 and n 40, scrollMax_ is 60.
    if (m < n)
        n = static_cast<int>(std::max<std::int64_t>(m, 1));
    visible_ = n;
    scrollMax_ = std::max<std::int64_t>(0, m - n);
    window_.resize(n + RecordWindow::kLookBack);
    // scrollMax_ may just have shrunk, so scroll_ is pulled inside it before the read.
    scroll_ = std::min(scroll_, scrollMax_);
    // A plain read with no write-back is enough because commit has just written the window.
    window_.read(session_.dataPath, scroll_);
    if (onReloaded)
        onReloaded();
    return {kStepPixels * n + kWidthExtra, height};
}

void LogView::scrollTo(std::int64_t v) {
    if (!session_.isOpen()) {
        gateway_.message(noWellMessage());
        return;
    }
    // Out-of-range requests land on an end: -3 gives 0, and anything past scrollMax_ gives
    // scrollMax_.
    std::int64_t next = std::clamp<std::int64_t>(v, 0, std::max<std::int64_t>(0, scrollMax_));
    Status s = window_.reload(session_.dataPath, next);
    if (!s && window_.holdsChanges()) {
        reportWriteBack(s); // the window stays where it is, with its changes
    } else {
        scroll_ = next; // read errors are absorbed: the window keeps what was read
        if (!window_.holdsChanges())
            writeBackReported_ = false;
    }
    if (onReloaded)
        onReloaded();
}

// Returns false only when the user's edits are still unwritten, and callers then stop what they
// were doing; no well, a successful write or a clean window all give true.
bool LogView::commit() {
    if (!session_.isOpen())
        return true;
    Status s = window_.writeBack(session_.dataPath);
    if (s) {
        writeBackReported_ = false;
        return true;
    }
    if (!window_.holdsChanges())
        return true; // nothing of the user's is lost
    reportWriteBack(s);
    return false;
}

void LogView::reportWriteBack(const Status& s) {
    // Only the first failure of a run is shown, so scrolling against a read-only well does not
    // repeat the message on every step.
    if (writeBackReported_)
        return;
    writeBackReported_ = true;
    gateway_.message(kWriteBackFailed + s.message());
}

void LogView::setScrollMaximumForWell() {
    scrollMax_ = std::max<std::int64_t>(0, session_.stepSpan() - visible_);
}

bool LogView::OpenOldFile(const WellPaths& paths, LogKind kind, ProgressSink* progress) {
    // The new session starts as a copy of the current one, so fields not set here carry over, and
    // it is loaded before anything of the open well is touched.
    WellSession next = session_;
    next.headerPath = paths.header;
    next.dataPath = paths.data;
    next.kind = kind;
    next.kindWord = kind == LogKind::Core ? " core " : " well ";
    Status s = loadWellFiles(next);
    if (!s) {
        gateway_.message(s.message());
        return false; // the previous well stays open
    }
    // Runs only after the new well has loaded, so a well that fails to load never costs the open
    // well's edits.
    if (!storePendingEdits() || !commit())
        return false; // the open well keeps the changes that could not be written
    // The writer hears of the close only when a different data file replaces the open one;
    // reopening the same well keeps it.
    if (wellWriter_ && session_.isOpen() && session_.dataPath != next.dataPath)
        wellWriter_->wellClosing();
    session_ = std::move(next);
    lock_ = WellLock::shared(session_.dataPath.parent_path());
    // Clearing the position stops any write-back of the old well's records into the new data file
    // before showOpenedWell reads it.
    window_.forgetPosition();
    scroll_ = 0;
    // scrollMax_ must be set before initialScrollValue, which takes it as its limit.
    setScrollMaximumForWell();

    double deepest;
    {
        BusyScope busy(progress);
        deepest = findDeepestData(session_);
    }
    scroll_ = initialScrollValue(session_, deepest, scrollMax_);
    showOpenedWell();
    return true;
}

// Takes an already loaded session and neither stores pending text nor writes the window back;
// forgetPosition drops whatever the window held for the old well.
void LogView::adoptWell(WellSession session, std::int64_t v) {
    if (wellWriter_ && session_.isOpen() && session_.dataPath != session.dataPath)
        wellWriter_->wellClosing();
    session_ = std::move(session);
    lock_ = WellLock::shared(session_.dataPath.parent_path());
    window_.forgetPosition();
    setScrollMaximumForWell();
    scroll_ = std::clamp<std::int64_t>(v, 0, scrollMax_);
    showOpenedWell();
}

void LogView::showOpenedWell() {
    window_.read(session_.dataPath, scroll_);
    notifyWell(WellEvent::Opened);
    if (onOpened)
        onOpened();
    if (onReloaded)
        onReloaded();
}

bool LogView::openDirectory(const std::filesystem::path& dir, ProgressSink* progress) {
    return OpenOldFile(wellPathsFor(dir, LogKind::Well), LogKind::Well, progress);
}

Status LogView::writeEditedSamples(std::string_view extension, std::int64_t firstSample,
                                   const std::vector<float>& samples) {
    // With a live writer the edit goes through it; otherwise the samples go straight into the
    // curve file for the extension.
    if (wellWriter_)
        return wellWriter_->writeEdited(extension, firstSample, samples);
    return writeCurveSamples(session_.file(extension), firstSample, samples);
}

std::string LogView::dragDepthText(std::int64_t v) const {
    // Depth of step v, for example TopDepth 1000, step 0.5 and v 4 give 1002.
    double d = session_.header.TopDepth + static_cast<double>(v) * session_.step;
    return "  " + shortNumberText(d); // a point whatever the user's locale
}

std::optional<Depths> LogView::GetDepths(int x, int y) const {
    if (!session_.isOpen())
        return std::nullopt;
    // k is the step under the pointer, counted from the top of the well.
    std::int64_t k = scroll_ + x / kStepPixels;
    auto tvdPath = session_.file(".TVD");
    if (!fileio::exists(tvdPath))
        return std::nullopt;
    Depths d;
    std::vector<float> samples;
    // Reads 10 samples from 1-based sample 10k+1 and keeps their largest as fileTvd; a failed read
    // leaves fileTvd at its default.
    if (readCurveSamples(tvdPath, 10 * k + 1, 10, samples)) {
        float mx = -1;
        for (float f : samples)
            mx = std::max(mx, f);
        d.fileTvd = mx;
    }
    int slot = session_.slotOf(".TVD");
    if (slot == 0)
        return std::nullopt;
    d.depth = session_.header.TopDepth + static_cast<double>(k) * session_.step;
    double low = -1, high = -1;
    for (int i = 1; i <= 10; ++i) {
        // The scale table's texts are read the same way whatever the user's locale.
        double start = leadingNumber(session_.scales.at(ScaleTable::Start, i, slot).str());
        double stop = leadingNumber(session_.scales.at(ScaleTable::Stop, i, slot).str());
        std::string range = session_.scales.at(ScaleTable::Range, i, slot).str();
        // The search starts at 1 so that a minus sign leading the low value is not taken as the
        // separator.
        auto dash = range.find('-', 1);
        // When several rows cover the depth, the last one wins; with none, low and high stay -1.
        if (start <= d.depth && stop > d.depth && dash != std::string::npos) {
            low = leadingNumber(range.substr(0, dash));
            high = leadingNumber(range.substr(dash + 1));
        }
    }
    // The band maps linearly from low at y 480 to high at y 180, so y 330 gives the midpoint of
    // the two.
    if (y >= 180 && y <= 480)
        d.pointerTvd = low - (low - high) / 300.0 * (480 - y);
    // For example, low 1000 and high 1100 give 3; equal ends, including no matching row, give -1.
    d.scale = low == high ? -1 : std::fabs(300.0 / (low - high));
    return d;
}

// True means the view may close, either because nothing is lost or because the user agreed to lose
// it.
bool LogView::shutdown() {
    if (!session_.isOpen())
        return true;
    // The text goes first: storing it links it from the record window, which is written next.
    if (!storePendingEdits() && gateway_.ask(kCloseWithoutText, Buttons::YesNo, Icon::Warning) != Answer::Yes)
        return false;
    Status s = window_.writeBack(session_.dataPath);
    if (s || !window_.holdsChanges())
        return true;
    return gateway_.ask(kCloseWithoutChanges + s.message(), Buttons::YesNo, Icon::Warning) == Answer::Yes;
}

} // namespace zel
