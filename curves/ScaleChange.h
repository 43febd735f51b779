// The scale-change dialog's state: the scale intervals of one curve at a time, with adding and
// deleting intervals. Works on the open well's scale table and writes ".scales".
#pragma once

#include <string>
#include <vector>

#include "platform/Status.h"
#include "platform/UserGateway.h"
#include "wellstore/WellSession.h"

namespace zel {

class ScaleChangeState {
  public:
    explicit ScaleChangeState(WellSession& session) : session_(session) {}

    // Curve list of the non-blank slots; the scale table is re-read from the well when its file
    // exists; the first curve is selected.
    void load();

    const std::vector<std::string>& curves() const { return curves_; }
    int current() const { return current_; }
    // The list index of a slot's curve, -1 when the list does not have it.
    int indexOfSlot(int slot) const;
    // Choosing a curve: "From:" and "To:" become the well's depth range (integer parts) and the
    // interval lines are listed.
    void select(int index);
    // The curve's intervals from 1 up to the first whose start reads 0: start and stop (15
    // characters each) and range, ten blanks between.
    const std::vector<std::string>& lines() const { return lines_; }

    std::string fromText, toText;  // "From:", "To:"
    std::string lowText, highText; // "Scale Low", "Scale High"

    // "Add": snaps From and To to the nearest multiple of 5 x step (the texts show the snapped
    // values), checks them and the scale values, stores the interval into the curve's first free
    // interval and writes the table. A TVD curve's intervals are copied to the TOZ, BOZ, TOF and
    // BOF slots. Returns whether an interval was added.
    bool add(UserGateway& gateway);
    // The checks and messages of "Add", after which the curve's intervals are replaced by the
    // one From-To interval (and a TVD curve's copied to the marker slots). Only in memory:
    // write() stores the table. Refused, it changes nothing.
    bool replaceIntervals(UserGateway& gateway);
    // "Delete" of list line `line` (0-based): later intervals move up, interval 10 is cleared.
    bool remove(int line, UserGateway& gateway);
    // "OK" and "Apply": write the table.
    Status write() const;

  private:
    struct Interval {
        std::string from, to, range;
    };
    // The interval the texts give after the checks of "Add"; false (with its message) when refused.
    bool checked(UserGateway& gateway, Interval& out);
    void put(int interval, const Interval& iv);
    int slot() const { return current_ >= 0 ? slots_[static_cast<std::size_t>(current_)] : 0; }
    void copyTvdToMarkers();
    void refresh();
    bool save(UserGateway& gateway);

    WellSession& session_;
    std::vector<std::string> curves_;
    std::vector<int> slots_;
    std::vector<std::string> lines_;
    int current_ = -1;
};

} // namespace zel
