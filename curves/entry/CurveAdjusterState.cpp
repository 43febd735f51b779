/*
 * Holds the curve adjuster's choices and carries out its "Ok". load lists the well's curves
 * followed by one "Litho" entry. The slider keeps the shift in tenths of a depth unit. ok passes
 * the slider value and the typed range to planShift, asks the user, and then shifts either one
 * curve file's samples or the lithology records in the data file. Only the lithology shift runs
 * inside a WellRewrite on the view.
 */
#include "curves/entry/CurveAdjusterState.h"

#include "session/WellRewrite.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "curves/entry/CurveShift.h"
#include "session/LogView.h"
#include "session/numbers/DepthText.h"
#include "session/numbers/NumberParsing.h"
#include "wellstore/Ansi.h"
#include "wellstore/Coding.h"
#include "wellstore/FileIO.h"

namespace zel {

CurveAdjusterState::CurveAdjusterState(LogView& view, UserGateway& gateway)
    : view_(view), gateway_(gateway) {}

void CurveAdjusterState::load() {
    entries_.clear();
    extensions_.clear();
    for (const std::string& raw : view_.session().curveExtensions) {
        std::string ext = trimBlanksAndNuls(raw);
        if (ext.empty())
            continue;
        // extensions_ and entries_ grow together. An index below extensions_.size() names a curve,
        // and the one index after them is "Litho".
        extensions_.push_back(ext);
        entries_.push_back(ansi::toUtf8(ext));
    }
    entries_.push_back(kLitho);
    selected_ = 0;
    slider_ = 0;
}

void CurveAdjusterState::select(int index) {
    if (index >= 0 && index < static_cast<int>(entries_.size()))
        selected_ = index;
}

void CurveAdjusterState::setSlider(int tenths) {
    slider_ = std::clamp(tenths, kSliderMin, kSliderMax);
}

int CurveAdjusterState::tickFrequency() const {
    // With a step of 0.5 units the ticks fall every 5 tenths, and the large change is 25 tenths.
    return static_cast<int>(std::lround(10.0 * stepValue(view_.session().step)));
}

int CurveAdjusterState::largeChange() const {
    return static_cast<int>(std::lround(50.0 * stepValue(view_.session().step)));
}

std::string CurveAdjusterState::unitsText() const {
    std::string u = view_.session().header.Units.str();
    for (char& c : u)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Any units text other than "feet", in any case, shows "m".
    return u == "feet" ? "ft" : "m";
}

void CurveAdjusterState::typeShift(std::string_view text) {
    // A typed "2.5" gives 25 tenths. A value beyond 20 units either way leaves the slider where it
    // was instead of pinning it to an end.
    double tenths = leadingNumber(text) * 10.0;
    if (tenths >= kSliderMin && tenths <= kSliderMax)
        setSlider(static_cast<int>(std::lround(tenths)));
}

std::string CurveAdjusterState::moveText() const {
    // lround rounds halves away from zero: slider 25 shows "Move = 3" and slider -25 shows "Move =
    // -3".
    return "Move = " + std::to_string(std::lround(slider_ / 10.0));
}

bool CurveAdjusterState::ok(std::string_view fromText, std::string_view toText) {
    WellSession& session = view_.session();
    if (!session.isOpen() || selected_ < 0)
        return false;
    // Only the last entry lies at or past extensions_.size(), and it is "Litho".
    const bool litho = selected_ >= static_cast<int>(extensions_.size());
    const double top = session.header.TopDepth, bottom = session.header.BottomDepth,
                 step = stepValue(session.step);
    // The shift in depth units is slider / 10, so slider 25 asks for 2.5 units before planShift
    // snaps it to whole steps.
    auto range = planShift(litho ? ShiftTarget::Lithology : ShiftTarget::Curve, slider_ / 10.0,
                           leadingNumber(fromText), leadingNumber(toText), top, bottom, step);
    if (!range) {
        gateway_.message("Please enter a valid depth range or shift amount", Icon::Warning);
        return false;
    }
    if (gateway_.ask("You are about to overwrite data, which cannot be undone. Do you want to continue?",
                     Buttons::YesNo, Icon::Warning) != Answer::Yes)
        return false;

    if (!litho) {
        std::filesystem::path file = session.file(extensions_[static_cast<std::size_t>(selected_)]);
        if (!fileio::exists(file)) {
            gateway_.message(file.string() + "is not present, check .logtypes file");
            return false;
        }
        // onCurveShifted runs whether or not the write succeeded, and before any error is shown.
        Status s = shiftCurveSamples(file, top, step, *range);
        if (onCurveShifted)
            onCurveShifted();
        if (!s)
            gateway_.message(s.message(), Icon::Critical);
        return s.ok();
    }

    const std::filesystem::path data = session.dataPath;
    if (!fileio::exists(data)) {
        gateway_.message(data.string() + "is not present,");
        return false;
    }
    Status s;
    {
        // The WellRewrite lives only for the shift, so it brackets shiftLithologyRecords. A
        // rewrite that tests false ends the Ok with no message from here.
        WellRewrite rewrite(view_);
        if (!rewrite)
            return false;
        s = shiftLithologyRecords(data, top, step, *range);
    }
    if (!s)
        gateway_.message(s.message(), Icon::Critical);
    return s.ok();
}

} // namespace zel
