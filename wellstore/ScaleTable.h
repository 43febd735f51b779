// The scale table (".scales", 4050 bytes): for each curve slot 1..9 up to ten intervals of
// start depth, stop depth and range ("low-high"), each a 15-character text.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "platform/Status.h"
#include "wellstore/Coding.h"

namespace zel {

struct ScaleTable {
    static constexpr std::size_t kSize = 4050;
    static constexpr int kItems = 3, kIntervals = 10, kSlots = 9;
    enum Item { Start = 0, Stop = 1, Range = 2 };

    std::array<FixedText<15>, 270> cells;

    static constexpr std::size_t index(int item, int interval, int slot) {
        return static_cast<std::size_t>(item + 3 * (interval - 1) + 30 * (slot - 1));
    }
    // interval 1..10, slot 1..9
    FixedText<15>& at(int item, int interval, int slot) { return cells[index(item, interval, slot)]; }
    const FixedText<15>& at(int item, int interval, int slot) const {
        return cells[index(item, interval, slot)];
    }

    Bytes encode() const;
    static ScaleTable decode(const Bytes& b);
    bool operator==(const ScaleTable&) const = default;
};

Status readScaleTable(const std::filesystem::path& file, ScaleTable& out);
Status writeScaleTable(const std::filesystem::path& file, const ScaleTable& t);

} // namespace zel
