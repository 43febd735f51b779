/*
 * Keeps the pairing between LAS curves and the well's curve slots, where slot 0 is depth and slots
 * 1 to 8 carry the well's extensions. Two structures stay in step: paired_ gives each curve its
 * slot or kNoSlot, and taken_ flags each slot a curve holds, so a slot can belong to at most one
 * curve. List1 rows show the free slots that take part, and List2 rows show each curve with its
 * pairing. Call setCurves or clearPairings before pairing, since they size paired_ to the curve
 * table.
 */
#include "import/LasPairing.h"

#include <algorithm>

#include "import/LasImport.h"
#include "wellstore/TextHelpers.h"

namespace zel {

void LasPairing::setExtensions(const CurveExtensions& ext) {
    slotText_[0] = "Depth";
    // Only the first ext.size() slots after depth are written; slots beyond that keep their
    // earlier text.
    for (std::size_t i = 0; i < ext.size(); ++i)
        slotText_[i + 1] = ext[i];
}

void LasPairing::ResetPairings() {
    taken_.fill(false);
    curves_.clear();
    paired_.clear();
    slotText_[0] = "Depth";
}

void LasPairing::clearPairings() {
    taken_.fill(false);
    paired_.assign(curves_.size(), kNoSlot);
    slotText_[0] = "Depth";
}

void LasPairing::setCurves(const std::vector<LasCurve>& curves) {
    // Curves past kMaxLasCurves are dropped; the cast turns the kept count into a signed offset
    // for the iterator arithmetic.
    curves_.assign(curves.begin(),
                   curves.begin() + static_cast<std::ptrdiff_t>(std::min(curves.size(), kMaxLasCurves)));
    // Every curve starts unpaired and every slot free, so paired_ and taken_ agree.
    paired_.assign(curves_.size(), kNoSlot);
    taken_.fill(false);
}

bool LasPairing::takesPart(int slot) const {
    if (slot == 0)
        return true;
    // The range check comes before the index, so a slot outside 0 to 8 returns false without
    // reading past slotText_.
    return slot >= 1 && slot <= 8 && !CleanText(slotText_[static_cast<std::size_t>(slot)]).empty();
}

std::vector<int> LasPairing::list1Slots() const {
    std::vector<int> s;
    for (int slot = 0; slot <= 8; ++slot)
        if (!taken(slot) && takesPart(slot))
            s.push_back(slot);
    return s;
}

std::vector<std::string> LasPairing::list1Rows() const {
    std::vector<std::string> rows;
    for (int slot : list1Slots())
        rows.push_back(slotText(slot));
    return rows;
}

int LasPairing::slotOfList1Row(int row) const {
    // The list is rebuilt on each call, so a row is valid only if no pairing changed since the
    // rows were shown: with slots 0 to 3 taking part and slot 2 taken, rows 0, 1, 2 map to slots
    // 0, 1, 3.
    std::vector<int> s = list1Slots();
    return row >= 0 && row < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(row)] : -1;
}

std::vector<std::string> LasPairing::list2Rows() const {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        // The mnemonic is cut, then padded: "GR" becomes "GR" plus five blanks, and "DEPTHFT1"
        // becomes "DEPTHFT".
        std::string m = curves_[i].mnemonic.substr(0, kListWidth);
        m.resize(kListWidth, ' ');
        if (paired_[i] != kNoSlot)
            m += "into-> " + CleanText(slotText(paired_[i]));
        rows.push_back(m);
    }
    return rows;
}

bool LasPairing::pair(int curve, int slot) {
    if (curve < 0 || curve >= static_cast<int>(curves_.size()))
        return false;
    if (slot < 0 || slot > 8 || taken(slot) || !takesPart(slot))
        return false;
    // A curve marked as text can never be paired.
    if (curves_[static_cast<std::size_t>(curve)].text)
        return false;
    int& p = paired_[static_cast<std::size_t>(curve)];
    // A curve moving to another slot frees its old one first, so a curve never holds two slots.
    if (p != kNoSlot)
        taken_[static_cast<std::size_t>(p)] = false;
    p = slot;
    taken_[static_cast<std::size_t>(slot)] = true;
    return true;
}

bool LasPairing::unpair(int curve) {
    if (curve < 0 || curve >= static_cast<int>(curves_.size()))
        return false;
    int& p = paired_[static_cast<std::size_t>(curve)];
    if (p == kNoSlot)
        return false;
    taken_[static_cast<std::size_t>(p)] = false;
    p = kNoSlot;
    return true;
}

int LasPairing::pairedSlot(int curve) const {
    if (curve < 0 || curve >= static_cast<int>(curves_.size()))
        return kNoSlot;
    return paired_[static_cast<std::size_t>(curve)];
}

std::vector<int> LasPairing::slotList() const {
    return paired_;
}

} // namespace zel
