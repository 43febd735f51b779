// The curve-definition dialog's state: one curve's display attributes at a time, stored back
// into the open well's definitions and written to ".Curves" and ".CustomColors".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Status.h"
#include "platform/UserGateway.h"
#include "wellstore/WellSession.h"

namespace zel {

// The controls of one curve, as list indices where the dialog has lists.
struct CurveControls {
    int track = 0; // "Track 1", "Track 2" (the list is disabled)
    std::string label;
    bool linear = true; // "Linear"; "Logarithmic" is disabled
    std::string units;
    int graphType = 0;      // 0 "Point to Point", 1 "Block"
    int lineStyle = 0;      // "Solid", "Dash", "Dot", "Dash Dot", "Dash Dot Dot"; -1 none selected
    int pointsPerStep = 0;  // "1", "2", "5", "10", "Auto"; -1 none selected
    bool plot = false;      // "Plot This Variable"
    int aggregation = 1;    // 1 maximum, 2 average, 3 each
    std::int32_t color = 0; // the colour box (screen colour)
    bool custom = false;    // colour box enabled: a double click chooses the slot's colour
};

inline const std::vector<std::string> kTrackItems = {"Track 1", "Track 2"};
inline const std::vector<std::string> kGraphTypeItems = {"Point to Point", "Block"};
inline const std::vector<std::string> kLineStyleItems = {"Solid", "Dash", "Dot", "Dash Dot", "Dash Dot Dot"};
inline const std::vector<std::string> kPointsPerStepItems = {"1", "2", "5", "10", "Auto"};

class EnterCurveAttributesState {
  public:
    explicit EnterCurveAttributesState(WellSession& session) : session_(session) {}

    // Reads ".Curves" and, when present, ".CustomColors" (errors absorbed: the definitions in
    // memory stay), lists the curves and selects the first, or the curve of `slot` (1..8) when
    // the list has it.
    void load(int slot = 0);

    // One entry per non-blank slot: the extension; for a placeholder slot the trimmed Label, a
    // blank and the extension.
    const std::vector<std::string>& entries() const { return entries_; }
    int current() const { return current_; }
    int currentSlot() const { return current_ >= 0 ? slots_[static_cast<std::size_t>(current_)] : 0; }

    // Choosing a curve: stores the shown curve first (as "Apply" does), then shows the new one.
    void select(int index);

    CurveControls controls;

    // The shown curve's track, 1 (the upper band) or 2 (the lithology track): the command line
    // sets it, the dialog's list cannot. False for another number or when no curve is shown.
    bool setTrack(int track);

    // Double click on the colour box of a placeholder curve: the chosen colour becomes the
    // slot's custom colour. Ignored for other curves.
    void chooseColor(std::int32_t color);

    // Right button on the colour box: asks for a printed sample; `printSample` prints the colour
    // and returns false when there is no printer to print on, which the user is told.
    void printerSample(UserGateway& gateway, const std::function<bool(std::int32_t)>& printSample);

    // Stores the controls into the shown curve and writes ".Curves" and ".CustomColors". The
    // dialog absorbs a failure (the definitions stay in memory for the next store); the first
    // one is returned for callers that report it.
    Status store();
    // "OK": store. "Apply": store, rebuild the list and re-select the curve.
    void ok() { store(); }
    void apply();

    // Called after each store so the main window can reload its grid picture and repaint.
    std::function<void()> onStored;

    // The controls a definition shows, and the definition the controls give (all but the track,
    // whose list the dialog keeps disabled).
    static CurveControls toControls(const CurveDefinition& d);
    static void fromControls(const CurveControls& c, CurveDefinition& d);

  private:
    void rebuild();
    void show(int index);

    WellSession& session_;
    std::vector<std::string> entries_;
    std::vector<int> slots_;
    int current_ = -1;
};

} // namespace zel
