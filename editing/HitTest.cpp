/*
 * Maps pointer positions on the log picture to edit columns, window indices, porosity and
 * grain-size bits, and symbol slots, using fixed bands of y and 15-pixel steps of x.
 */
#include "editing/HitTest.h"

#include <algorithm>

#include "session/RecordWindow.h"

namespace zel::editing {

std::optional<ColumnId> columnAt(int y, EditMode mode) {
    auto in = [y](int from, int to) { return y >= from && y <= to; };
    // Only this band depends on the mode. The bands below do not overlap, so their order of checks
    // does not matter.
    if (in(181, 480)) {
        switch (mode) {
        case EditMode::Lithology:
            return ColumnId::Lithology;
        case EditMode::Text:
            return ColumnId::LithoText;
        case EditMode::OilStain:
            return ColumnId::OilStain;
        case EditMode::Porosity:
            return ColumnId::PorosityType;
        }
    }
    if (in(540, 600))
        return ColumnId::GrainSize;
    if (in(601, 620))
        return ColumnId::Roundness;
    if (in(621, 640))
        return ColumnId::Sorting;
    if (in(481, 530))
        return ColumnId::PercentPorosity;
    if (in(641, 660))
        return ColumnId::Sneider;
    if (in(0, 150) && mode == EditMode::Text)
        return ColumnId::EngText;
    if (in(166, 180))
        return ColumnId::BottomMarks;
    if (in(151, 165))
        return ColumnId::TopMarks;
    return std::nullopt;
}

int visibleStepAt(int x) {
    // Floor division by 15: x of 14 gives 0, x of 15 gives 1, and x of -1 gives -1 rather than 0.
    return x >= 0 ? x / 15 : -((-x + 14) / 15);
}

int windowIndexAt(int x, std::int64_t scroll, int lastIndex) {
    const int index = RecordWindow::firstVisibleIndex(scroll) + visibleStepAt(x);
    return std::clamp(index, 0, lastIndex);
}

int percentPorosityBit(int y) {
    if (y < 481 || y > 530)
        return 0;
    // Each 10-pixel row picks one bit: y 481 to 490 gives 16, and y 521 to 530 gives 16 >> 4,
    // which is 1.
    return 16 >> ((y - 481) / 10);
}

int grainSizeBit(int y) {
    if (y < 540 || y > 600)
        return 0;
    // The top band of 11 pixels is bit 32. After it come 10-pixel rows from 16 (y 551 to 560) down
    // to 1 (y 591 to 600).
    if (y <= 550)
        return 32;
    return 16 >> ((y - 551) / 10);
}

std::optional<int> symbolSlot(double distance) {
    if (distance < 10)
        return 0;
    if (distance < 20)
        return 1;
    // The bound of 30 is inclusive, unlike the two before it.
    if (distance <= 30)
        return 2;
    return std::nullopt;
}

} // namespace zel::editing
