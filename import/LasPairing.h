// The pairing of LAS curves with the well's curve slots, as the LAS import window shows it in
// its two lists: the free slots, and the LAS curves each followed by its pairing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "import/LasHeader.h"
#include "wellstore/CurveSlotFiles.h"

namespace zel {

class LasPairing {
  public:
    static constexpr int kSlotFlags = 51; // taken flags of slots 0 to 50; only 0 to 8 are used
    static constexpr int kListWidth = 7;  // mnemonics are padded or cut to this width in the list

    // Slot 0 holds "Depth"; slots 1 to 8 the well's curve extensions.
    void setExtensions(const CurveExtensions& ext);
    const std::string& slotText(int slot) const { return slotText_[static_cast<std::size_t>(slot)]; }

    // Clears every pairing and the LAS curve table, frees every slot, puts "Depth" into slot 0.
    void ResetPairings();
    // After the log types were chosen again: pairings cleared, slots freed, curves kept.
    void clearPairings();
    // The LAS curve table from a header (up to 101 entries).
    void setCurves(const std::vector<LasCurve>& curves);
    const std::vector<LasCurve>& curves() const { return curves_; }

    // A slot takes part when its cleaned extension is not empty; slot 0 always does.
    bool takesPart(int slot) const;
    bool taken(int slot) const { return taken_[static_cast<std::size_t>(slot)]; }

    // List1: the free slots that take part, in slot order, shown by their stored text.
    std::vector<int> list1Slots() const;
    std::vector<std::string> list1Rows() const;
    // The slot of List1 row r (0-based), or -1.
    int slotOfList1Row(int row) const;
    // List2: per LAS curve its mnemonic padded or cut to 7, and "into-> " + cleaned slot text when paired.
    std::vector<std::string> list2Rows() const;

    // A slot dropped on a LAS curve: the curve's previous slot is freed, the slot is taken and
    // paired. Refused (false) for a taken slot, a slot that does not take part, a curve of texts
    // or a row out of range.
    bool pair(int curve, int slot);
    // A paired curve dropped on List1: its slot is freed and its pairing cleared.
    bool unpair(int curve);
    // The paired slot of a curve: -1 none, 0 depth, 1..8.
    int pairedSlot(int curve) const;
    // The slot of every curve, for ImportLASData.
    std::vector<int> slotList() const;

  private:
    std::array<std::string, 9> slotText_{"Depth"};
    std::array<bool, kSlotFlags> taken_{};
    std::vector<LasCurve> curves_;
    std::vector<int> paired_;
};

} // namespace zel
