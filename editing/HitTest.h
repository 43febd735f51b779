// Where a pointer position of the log picture (pixels) lands: the edit column of its height, the
// step under it, the bit of the two bit-set bands and the symbol slot of its distance from the
// well path.
#pragma once

#include <cstdint>
#include <optional>

#include "editing/EditState.h"

namespace zel::editing {

// The column of a height, both band ends included, first match first: the lithology track (181
// to 480) edits what the mode says, the band 0 to 150 is the engineering text in mode Text only.
// Nothing for a height outside every band (the current column stays).
std::optional<ColumnId> columnAt(int y, EditMode mode);

// The visible step under x: x / 15 rounded down (0 at the left edge).
int visibleStepAt(int x);
// The record-window index of the step under x at scroll value v: min(11, v) plus the visible
// step, never below 0 and never past the window's last index.
int windowIndexAt(int x, std::int64_t scroll, int lastIndex);

// The `PercentPorosity` bit of a height (481 to 490 gives 16 ... 521 to 530 gives 1); 0 outside.
int percentPorosityBit(int y);
// The `GrainSize` bit of a height (540 to 550 gives 32 ... 591 to 600 gives 1); 0 outside.
int grainSizeBit(int y);

// The symbol slot of a distance from the well path: below 10 pixels slot 0, below 20 slot 1, up
// to 30 slot 2; nothing further away.
std::optional<int> symbolSlot(double distance);

} // namespace zel::editing
