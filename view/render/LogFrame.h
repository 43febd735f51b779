// What one repaint of the log picture looks at: the open well, its record window, the scroll
// value and the picture's size, with the step arithmetic every band shares.
#pragma once

#include <algorithm>
#include <cstdint>

#include "session/RecordWindow.h"
#include "wellstore/WellRules.h" // kStepPixels
#include "wellstore/WellSession.h"

namespace zel {
class LogView;
}

namespace zel::render {

inline constexpr int kTwipsPerPixel = 15; // 1/1440 inch per pixel of the screen the log is laid out for
inline constexpr int kTrack1Bottom = 150; // track 1 curves: y 0 to 150
inline constexpr int kTrack2Top = 180;    // lithology track: y 180 to 480
inline constexpr int kTrack2Bottom = 480;

struct LogFrame {
    const WellSession* session = nullptr;
    const RecordWindow* window = nullptr;
    std::int64_t scroll = 0; // v: step number of the leftmost visible step
    int width = 780;         // picture size in pixels
    int height = 661;

    // Last index of the record window (W) and the number of visible steps n = W - 11.
    int lastIndex() const { return window->lastIndex(); }
    int visibleSteps() const { return std::max(0, lastIndex() - RecordWindow::kLookBack); }
    // Window index of the leftmost visible step: a = min(v, 11).
    int firstIndex() const { return RecordWindow::firstVisibleIndex(scroll); }
    bool wellOpen() const { return session && session->isOpen(); }
};

// The frame of the main window's state for a picture of the given size.
LogFrame frameOf(const LogView& view, int width, int height);

} // namespace zel::render
