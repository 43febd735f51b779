/*
 * Edits the scale-interval table of the well's curves, one curve at a time. load lists the
 * non-blank slots and reads ".scales", and select picks a curve and resets the depth texts to the
 * header's range. checked validates the typed interval, and put stores it in the table, mirroring
 * a .TVD curve's intervals into the marker curves. refresh rebuilds the display lines, and add and
 * remove also write ".scales".
 */
#include "curves/ScaleChange.h"

#include <cmath>

#include "session/CurveDefaults.h"
#include "wellstore/FileIO.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

// Pads with blanks up to width; longer text is left whole.
std::string padded(std::string s, std::size_t width) {
    if (s.size() < width)
        s.append(width - s.size(), ' ');
    return s;
}

// Truncates toward zero: 1234.9 gives "1234", and -2.5 gives "-2".
std::string integerText(double v) {
    return std::to_string(static_cast<long long>(std::trunc(v)));
}

bool isMarker(const std::string& normalized) {
    return normalized == ".TOZ" || normalized == ".BOZ" || normalized == ".TOF" || normalized == ".BOF";
}

} // namespace

void ScaleChangeState::load() {
    curves_.clear();
    slots_.clear();
    for (int s = 1; s <= 8; ++s) {
        const std::string& e = session_.curveExtensions[static_cast<std::size_t>(s - 1)];
        if (normalizedExtension(e).empty())
            continue;
        curves_.push_back(e);
        slots_.push_back(s);
    }
    std::filesystem::path file = session_.file(".scales");
    if (fileio::exists(file)) {
        ScaleTable t;
        // A file that fails to read leaves the table in memory unchanged.
        if (readScaleTable(file, t))
            session_.scales = t;
    }
    current_ = -1;
    lines_.clear();
    if (!curves_.empty())
        select(0);
}

void ScaleChangeState::select(int index) {
    if (index < 0 || index >= static_cast<int>(curves_.size()))
        return;
    current_ = index;
    fromText = integerText(session_.header.TopDepth);
    toText = integerText(session_.header.BottomDepth);
    refresh();
}

void ScaleChangeState::refresh() {
    lines_.clear();
    if (current_ < 0)
        return;
    int s = slot();
    int used = usedScaleIntervals(session_.scales, s);
    for (int i = 1; i <= used; ++i) {
        const ScaleTable& t = session_.scales;
        // Each line holds start, stop and range; the first two are padded to 15 characters with 10
        // blanks after each, so the columns line up.
        lines_.push_back(padded(t.at(ScaleTable::Start, i, s).str(), 15) + std::string(10, ' ') +
                         padded(t.at(ScaleTable::Stop, i, s).str(), 15) + std::string(10, ' ') +
                         t.at(ScaleTable::Range, i, s).str());
    }
}

// Copies every interval and item of the current slot into every slot whose extension is one of the
// four marker extensions; callers use it only when the current curve is .TVD.
void ScaleChangeState::copyTvdToMarkers() {
    int tvd = slot();
    for (int s = 1; s <= 8; ++s) {
        if (!isMarker(normalizedExtension(session_.curveExtensions[static_cast<std::size_t>(s - 1)])))
            continue;
        for (int i = 1; i <= ScaleTable::kIntervals; ++i)
            for (int item = 0; item < ScaleTable::kItems; ++item)
                session_.scales.at(item, i, s) = session_.scales.at(item, i, tvd);
    }
}

bool ScaleChangeState::save(UserGateway& gateway) {
    Status s = write();
    if (!s)
        gateway.message(s.message(), Icon::Warning);
    return s.ok();
}

int ScaleChangeState::indexOfSlot(int slot) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i] == slot)
            return static_cast<int>(i);
    return -1;
}

bool ScaleChangeState::checked(UserGateway& gateway, Interval& out) {
    if (current_ < 0)
        return false;
    const double top = session_.header.TopDepth, bottom = session_.header.BottomDepth;
    double from = snapToFiveSteps(scaleNumber(fromText), session_.step);
    double to = snapToFiveSteps(scaleNumber(toText), session_.step);
    // The texts are rewritten with the snapped values even when the interval is then rejected.
    fromText = scaleDepthText(from);
    toText = scaleDepthText(to);
    // With top 1000 and bottom 2000, from 1000 to 2000 passes, while from 2000 fails because from
    // must lie below bottom.
    bool valid = from >= top && from < bottom && to > top && to <= bottom && to > from;
    if (!valid) {
        gateway.message("Please enter proper depth interval");
        return false;
    }
    double low = std::trunc(scaleNumber(lowText));
    double high = std::trunc(scaleNumber(highText));
    // Only equal bounds are rejected: low 100 and high 0 pass and give the range "100-0".
    if (low == high) {
        gateway.message("Please enter valid scales");
        return false;
    }
    out = {fromText, toText, integerText(low) + "-" + integerText(high)};
    return true;
}

void ScaleChangeState::put(int interval, const Interval& iv) {
    const int s = slot();
    session_.scales.at(ScaleTable::Start, interval, s).set(iv.from);
    session_.scales.at(ScaleTable::Stop, interval, s).set(iv.to);
    session_.scales.at(ScaleTable::Range, interval, s).set(iv.range);
    if (normalizedExtension(curves_[static_cast<std::size_t>(current_)]) == ".TVD")
        copyTvdToMarkers();
}

bool ScaleChangeState::add(UserGateway& gateway) {
    Interval iv;
    if (!checked(gateway, iv))
        return false;
    int used = usedScaleIntervals(session_.scales, slot());
    // A full slot is refused; otherwise the interval goes right after the used ones, at used + 1.
    if (used >= ScaleTable::kIntervals) {
        gateway.message("Scales for " + curves_[static_cast<std::size_t>(current_)] + " are full\n" +
                        " please delete a scale interval");
        return false;
    }
    put(used + 1, iv);
    save(gateway);
    refresh();
    return true;
}

bool ScaleChangeState::replaceIntervals(UserGateway& gateway) {
    Interval iv;
    if (!checked(gateway, iv))
        return false;
    // Every interval of the slot is reset to "0" before the new one goes into interval 1.
    for (int i = 1; i <= ScaleTable::kIntervals; ++i)
        for (int item = 0; item < ScaleTable::kItems; ++item)
            session_.scales.at(item, i, slot()).set("0");
    put(1, iv);
    refresh();
    return true;
}

bool ScaleChangeState::remove(int line, UserGateway& gateway) {
    if (current_ < 0 || line < 0 || line >= static_cast<int>(lines_.size()))
        return false;
    int s = slot();
    for (int i = line + 1; i < ScaleTable::kIntervals; ++i)
        for (int item = 0; item < ScaleTable::kItems; ++item)
            session_.scales.at(item, i, s) = session_.scales.at(item, i + 1, s);
    for (int item = 0; item < ScaleTable::kItems; ++item)
        session_.scales.at(item, ScaleTable::kIntervals, s).set("0");
    if (normalizedExtension(curves_[static_cast<std::size_t>(current_)]) == ".TVD")
        copyTvdToMarkers();
    refresh();
    save(gateway);
    return true;
}

Status ScaleChangeState::write() const {
    return writeScaleTable(session_.file(".scales"), session_.scales);
}

} // namespace zel
