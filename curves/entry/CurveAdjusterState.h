// The curve adjuster without widgets: the choice of a curve or "Litho", the shift slider in tenths
// of a depth unit, and "Ok", which checks the request, asks before overwriting and shifts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/UserGateway.h"
#include "session/LogView.h"

namespace zel {

class CurveAdjusterState {
  public:
    static constexpr int kSliderMin = -200; // tenths of a unit: 20 units up
    static constexpr int kSliderMax = 200;  // 20 units down
    static constexpr const char* kLitho = "Litho";

    CurveAdjusterState(LogView& view, UserGateway& gateway);

    // Opening the window: the non-blank curve extensions and then "Litho", the first chosen, the slider at 0.
    void load();

    const std::vector<std::string>& entries() const { return entries_; } // UTF-8
    int selected() const { return selected_; }
    void select(int index);

    int slider() const { return slider_; }
    void setSlider(int tenths);
    // Slider ticks and small change are one depth step, the large change five, in tenths.
    int tickFrequency() const;
    int smallChange() const { return tickFrequency(); }
    int largeChange() const;
    // "ft" or "m", shown after the two depth boxes.
    std::string unitsText() const;

    // The user typed a shift in depth units: the slider follows when it can show the value.
    void typeShift(std::string_view text);
    // "Move = " and the shift in whole units.
    std::string moveText() const;

    // "Ok": shifts the chosen curve or the lithology by the slider's shift over the typed range.
    // True when the shift was made and the window may close; false when it was refused,
    // declined or failed (the user has been told).
    bool ok(std::string_view fromText, std::string_view toText);

    // Lets the main window repaint after a curve shift (a lithology shift reloads the record window).
    std::function<void()> onCurveShifted;

  private:
    LogView& view_;
    UserGateway& gateway_;
    std::vector<std::string> entries_;
    std::vector<std::string> extensions_; // ANSI, parallel to entries_ without "Litho"
    int selected_ = -1;
    int slider_ = 0;
};

} // namespace zel
