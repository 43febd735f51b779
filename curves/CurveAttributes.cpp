/*
 * Holds the curve-definition dialog's state: the list of non-blank slots, the index of the shown
 * curve and its controls. toControls and fromControls translate between a stored CurveDefinition,
 * whose flags are -1 or 0, and list indices. show fills the controls from the session, and store
 * writes them back and saves both files. select and apply store before switching, while load shows
 * a curve without storing. A current_ of -1 makes the editing methods do nothing.
 */
#include "curves/CurveAttributes.h"

#include <algorithm>

#include "session/Colors.h"
#include "session/CurveDefaults.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"

namespace zel {

CurveControls EnterCurveAttributesState::toControls(const CurveDefinition& d) {
    CurveControls c;
    // A track of 0 counts as 1; only track 2 gives list index 1.
    int track = d.Track == 0 ? 1 : d.Track;
    c.track = track == 2 ? 1 : 0;
    c.label = d.Label.str();
    c.linear = d.Linear != 0;
    c.units = d.CurveUnits.str();
    // Any nonzero GraphType is Point to Point (index 0); 0 is Block (index 1).
    c.graphType = d.GraphType != 0 ? 0 : 1;
    // An out-of-range style or step count shows no selection (-1) instead of failing.
    c.lineStyle =
        d.LineStyle >= 0 && d.LineStyle < static_cast<int>(kLineStyleItems.size()) ? d.LineStyle : -1;
    c.pointsPerStep = d.PointsPerStep >= 0 && d.PointsPerStep < static_cast<int>(kPointsPerStepItems.size())
                          ? d.PointsPerStep
                          : -1;
    c.plot = d.PlotCurve != 0;
    // Values other than 2 or 3 fall back to 1 (maximum).
    c.aggregation = d.Aggregation == 2 || d.Aggregation == 3 ? d.Aggregation : 1;
    return c;
}

void EnterCurveAttributesState::fromControls(const CurveControls& c, CurveDefinition& d) {
    d.Label.set(trimBlanks(c.label));
    d.CurveUnits.set(trimBlanks(c.units));
    // Flags are stored as -1 for true and 0 for false.
    d.Linear = c.linear ? -1 : 0;
    d.GraphType = c.graphType == 0 ? -1 : 0;
    // -1 means nothing was selected, so the definition keeps its stored value.
    if (c.lineStyle >= 0)
        d.LineStyle = static_cast<std::int16_t>(c.lineStyle);
    if (c.pointsPerStep >= 0)
        d.PointsPerStep = static_cast<std::int16_t>(c.pointsPerStep);
    d.PlotCurve = c.plot ? -1 : 0;
    d.Aggregation = static_cast<std::int16_t>(c.aggregation == 2 || c.aggregation == 3 ? c.aggregation : 1);
}

void EnterCurveAttributesState::load(int slot) {
    CurveDefinitions defs;
    if (readCurveDefinitions(session_.file(".Curves"), defs))
        session_.curveDefinitions = defs;
    std::filesystem::path colors = session_.file(".CustomColors");
    if (fileio::exists(colors)) {
        CustomColors c;
        if (readCustomColors(colors, c))
            session_.customColors = c;
    }
    // When no slot is non-blank, current_ stays -1, so store, setTrack and the colour methods do
    // nothing.
    current_ = -1;
    rebuild();
    if (entries_.empty())
        return;
    const auto at = std::find(slots_.begin(), slots_.end(), slot);
    // A slot that is not listed, such as the default 0, selects the first entry.
    show(at == slots_.end() ? 0 : static_cast<int>(at - slots_.begin()));
}

void EnterCurveAttributesState::rebuild() {
    entries_.clear();
    slots_.clear();
    for (int s = 1; s <= 8; ++s) {
        const std::string& e = session_.curveExtensions[static_cast<std::size_t>(s - 1)];
        if (trimBlanks(e).empty())
            continue;
        if (isCustomExtension(e))
            entries_.push_back(session_.curveDefinitions[static_cast<std::size_t>(s - 1)].Label.str() + " " +
                               e);
        else
            entries_.push_back(e);
        slots_.push_back(s);
    }
}

void EnterCurveAttributesState::show(int index) {
    current_ = index;
    int s = currentSlot();
    const std::string& e = session_.curveExtensions[static_cast<std::size_t>(s - 1)];
    controls = toControls(session_.curveDefinitions[static_cast<std::size_t>(s - 1)]);
    // The colour box shows the screen colour that Colors gives for the extension and the session's
    // custom colours.
    controls.color = Colors(e, ColorTarget::Screen, session_.customColors);
    controls.custom = isCustomExtension(e);
}

void EnterCurveAttributesState::select(int index) {
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return;
    if (current_ >= 0)
        store();
    show(index);
}

bool EnterCurveAttributesState::setTrack(int track) {
    if (current_ < 0 || (track != 1 && track != 2))
        return false;
    session_.curveDefinitions[static_cast<std::size_t>(currentSlot() - 1)].Track =
        static_cast<std::int16_t>(track);
    controls.track = track - 1;
    return true;
}

void EnterCurveAttributesState::chooseColor(std::int32_t color) {
    if (current_ < 0 || !controls.custom)
        return;
    controls.color = color;
    // The colour is only kept in memory here; the next store writes ".CustomColors".
    session_.customColors[static_cast<std::size_t>(currentSlot() - 1)] = color;
}

void EnterCurveAttributesState::printerSample(UserGateway& gateway,
                                              const std::function<bool(std::int32_t)>& printSample) {
    if (current_ < 0)
        return;
    if (gateway.ask("Do you want a sample of this color on the printer", Buttons::YesNo) != Answer::Yes)
        return;
    if (!printSample || !printSample(controls.color))
        gateway.message("A printer is needed for a color sample: no printer is available", Icon::Information);
}

Status EnterCurveAttributesState::store() {
    if (current_ < 0)
        return Status::success();
    fromControls(controls, session_.curveDefinitions[static_cast<std::size_t>(currentSlot() - 1)]);
    if (onStored)
        onStored();
    // Both files are written even when the first write fails, and the ".Curves" error is the one
    // returned.
    Status curves = writeCurveDefinitions(session_.file(".Curves"), session_.curveDefinitions);
    Status colors = writeCustomColors(session_.file(".CustomColors"), session_.customColors);
    return curves.ok() ? colors : curves;
}

void EnterCurveAttributesState::apply() {
    // If the rebuilt list is shorter than the kept index, no curve stays shown.
    int keep = current_;
    store();
    rebuild();
    current_ = -1;
    if (keep >= 0 && keep < static_cast<int>(entries_.size()))
        show(keep);
}

} // namespace zel
