// Press, move and release on the log picture.
#include <algorithm>
#include <cmath>

#include "catalogs/SymbolCatalog.h"
#include "editing/HitTest.h"
#include "editing/LogEditing.h"
#include "editing/Selections.h"

namespace zel::editing {
namespace {

// Falls back to the code's number when the menu has no entry for it.
std::string captionOf(Choice choice, int code) {
    const SymbolMenuEntry* e = entryOf(choice, code);
    return e ? e->caption : std::to_string(code);
}

// Choices without a catalog family of their own use the lithology catalog.
CatalogFamily catalogFamilyOf(Choice c) {
    switch (c) {
    case Choice::Accessory:
        return CatalogFamily::Accessory;
    case Choice::Stringer:
        return CatalogFamily::StringerTexture;
    case Choice::Fossil:
        return CatalogFamily::Fossil;
    default:
        return CatalogFamily::Lithology;
    }
}

// The menu a right click opens in a column; empty for the two bit-set bands.
std::string menuFor(ColumnId column, SymbolFamily family) {
    // The lithology column's menu follows the symbol family now chosen.
    switch (column) {
    case ColumnId::Lithology:
        return menuOf(choiceOf(family)).objectName;
    case ColumnId::Roundness:
        return "MnuRound";
    case ColumnId::Sorting:
        return "MnuSort";
    case ColumnId::Sneider:
        return "MnuFrmWrk";
    case ColumnId::EngText:
    case ColumnId::LithoText:
        return "MnuEdit";
    case ColumnId::OilStain:
        return "MnuOil";
    case ColumnId::PorosityType:
        return "MnuPor";
    case ColumnId::BottomMarks:
        return "MnuDpthRight";
    case ColumnId::TopMarks:
        return "mnuDpthLeft";
    case ColumnId::GrainSize:
    case ColumnId::PercentPorosity:
        break;
    }
    return {};
}

// The side of the well path a pointer height lies on: 0 shallow (the step's TVD is deeper than
// the pointer's), 1 deep; nothing when the step has no TVD.
std::optional<int> sideOf(const std::optional<Depths>& d) {
    // Missing depths count as a TVD of 0, which gives no side. Equal TVDs count as deep.
    const double wellTvd = d ? d->fileTvd : 0.0;
    if (wellTvd == 0)
        return std::nullopt;
    return wellTvd > d->pointerTvd ? 0 : 1;
}

// Finds the bit's position: 1 gives 0, 16 gives 4, 32 gives 5. A value that is not one of the six
// bits stops at 6 and is cut to the last class of its table.
std::string bitName(bool porosity, int bit) {
    const auto& t = codeTables();
    int index = 0;
    while ((1 << index) != bit && index < 6)
        ++index;
    if (porosity)
        return "Porosity " + t.percentPorosityClasses[static_cast<std::size_t>(std::min(index, 4))] + " %";
    return "Grain size " + t.grainSizeClasses[static_cast<std::size_t>(std::min(index, 5))];
}

} // namespace

// Looks from the first visible index over visibleSteps further steps, both ends included, but
// never past the window's last index.
bool LogEditing::erasedStepsVisible() const {
    const RecordWindow& w = view_.window();
    const int first = offset();
    for (int i = first; i <= std::min(w.lastIndex(), first + view_.visibleSteps()); ++i)
        if (w.at(i).LithUpper == kLithologyDelete || w.at(i).LithLower == kLithologyDelete)
            return true;
    return false;
}

// A left press outside every band is ignored. A right press opens the menu of the column found, or
// of the previous column when the height hits no band. A left press begins a command and makes the
// column's first change.
EditOutcome LogEditing::press(int button, int x, int y) {
    EditOutcome out;
    if (!view_.session().isOpen()) {
        out.messages.push_back(view_.noWellMessage());
        return out;
    }
    if (editor_.showing)
        return out;
    state_.lastX = x;
    state_.lastY = y;
    const int index = windowIndex(x);
    const auto column = columnAt(y, state_.mode);
    if (button == kButtonLeft && !column) {
        // A left press outside every band places nothing, and its release writes nothing into
        // whatever column was edited last.
        state_.heldButton = 0;
        return out;
    }
    // heldButton holds 1 for left, 2 for right and 0 for any other button.
    state_.heldButton = button == kButtonLeft ? 1 : button == kButtonRight ? 2 : 0;
    state_.selectedStep = index;
    if (column)
        state_.column = *column;

    if (button == kButtonRight) {
        out.menu = menuFor(state_.column, state_.family);
        return out;
    }
    if (button != kButtonLeft)
        return out;

    paint_.leftButtonHeld = true; // erased lithology shows while the button is held
    if (erasedStepsVisible())
        out.redraw |= kRedrawLithology;
    // The command begins before the record changes, so the recorder keeps the state before the
    // edit.
    beginCommand();
    DepthRecord& r = recordAt(index);
    const int at = visibleStepAt(x) * kStepPixels;
    switch (state_.column) {
    // Sneider, roundness and sorting are cleared on press and written at release by releaseAt.
    // previewX shows the pending value while the button is held, and for Sneider only when a code
    // is chosen.
    case ColumnId::Sneider:
        r.SneiderIndex = 0;
        out.redraw |= kRedrawSneider;
        state_.previewX = state_.code(Choice::Sneider) > 0 ? x : -1;
        break;
    case ColumnId::Roundness:
        r.Roundness = 0;
        out.redraw |= kRedrawRoundness;
        state_.previewX = x;
        break;
    case ColumnId::Sorting:
        r.Sorting = 0;
        out.redraw |= kRedrawSorting;
        state_.previewX = x;
        break;
    case ColumnId::Lithology:
        pressLithologyColumn(x, y, index, out);
        break;
    case ColumnId::PercentPorosity:
    case ColumnId::GrainSize: {
        const bool porosity = state_.column == ColumnId::PercentPorosity;
        (porosity ? state_.porosityAnchor : state_.grainAnchor) = x;
        const int bit = porosity ? percentPorosityBit(y) : grainSizeBit(y);
        if (bit == 0)
            break;
        std::uint8_t& field = porosity ? r.PercentPorosity : r.GrainSize;
        // The press flips the bit, and whether it ended set decides whether the drag sets or
        // clears it. A grain size of 0b000101 pressed on bit 4 becomes 0b000001, so the drag
        // clears bit 4.
        field = static_cast<std::uint8_t>(field ^ bit);
        state_.bitActionSet = (field & bit) != 0;
        pending_.what = bitName(porosity, bit);
        out.redraw |= porosity ? kRedrawPercentPorosity : kRedrawGrainSize;
        out.redrawX = at;
        out.redrawWidth = kStepPixels;
        break;
    }
    default:
        break;
    }
    return out;
}

// Only a press within 50 pixels of the path sets an anchor. A lithology code goes to the upper or
// lower part by side. A symbol is encoded into the slot chosen by distance (up to 30 pixels) on
// its side, and needs a picture and a nonzero byte.
void LogEditing::pressLithologyColumn(int x, int y, int index, EditOutcome& out) {
    const auto depths = view_.GetDepths(x, y);
    const double line = pathLine(visibleStepAt(x));
    state_.lithologyAnchorSet = false;
    if (std::fabs(line - y) > 50)
        return;
    state_.lithologyAnchor = x;
    state_.lithologyAnchorSet = true;
    DepthRecord& r = recordAt(index);
    if (state_.family == SymbolFamily::Lithology) {
        const int code = state_.code(Choice::Lithology);
        if (code <= 0)
            return;
        pending_.what = code == kLithologyDelete ? "Erase lithology" : captionOf(Choice::Lithology, code);
        if (auto side = sideOf(depths)) {
            (*side == 0 ? r.LithUpper : r.LithLower) = static_cast<std::uint8_t>(code);
            out.redraw |= kRedrawLithology;
            // Only one step is redrawn when no erased step shows; otherwise the whole band, since
            // erased steps appear while the button is held.
            if (!erasedStepsVisible()) {
                out.redrawX = visibleStepAt(x) * kStepPixels;
                out.redrawWidth = kStepPixels;
            }
        }
        return;
    }
    const Choice choice = choiceOf(state_.family);
    const int code = state_.code(choice);
    const std::uint8_t byte = encodeSymbol(catalogFamilyOf(choice), code);
    if (!bitmaps_ || !bitmaps_(catalogFamilyOf(choice), code) || byte == 0) {
        out.messages.push_back("error tempbitmaphandle");
        return;
    }
    const auto slot = symbolSlot(std::fabs(line - y));
    if (!slot)
        return;
    const auto side = sideOf(depths);
    if (!side)
        return;
    state_.symbolSlot = *slot;
    state_.symbolSide = *side;
    auto& symbols = *side == 0 ? r.SymbolsUpper : r.SymbolsLower;
    symbols[static_cast<std::size_t>(*slot)] = byte;
    pending_.what = captionOf(choice, code);
    out.redraw |= kRedrawLithology;
    if (!erasedStepsVisible()) {
        out.redrawX = visibleStepAt(x) * kStepPixels;
        out.redrawWidth = kStepPixels;
    }
}

// The status panels change on every move. Painting happens only while the left button is held and
// a command is open. x is clamped so a walk never leaves the window.
EditOutcome LogEditing::move(int x, int y) {
    EditOutcome out;
    if (!view_.session().isOpen())
        return out;
    const StatusTexts t = statusTexts(x, y);
    out.panel1 = t.panel1;
    out.panel2 = t.panel2;
    x = std::clamp(x, 0, kStepPixels * view_.window().lastIndex());
    if (state_.heldButton == 1 && recorder_.active()) {
        switch (state_.column) {
        case ColumnId::Sneider:
            state_.previewX = state_.code(Choice::Sneider) > 0 ? x : -1;
            out.redraw |= kRedrawSneider;
            break;
        case ColumnId::Roundness:
            state_.previewX = x;
            out.redraw |= kRedrawRoundness;
            break;
        case ColumnId::Sorting:
            state_.previewX = x;
            out.redraw |= kRedrawSorting;
            break;
        case ColumnId::Lithology:
            if (state_.family == SymbolFamily::Lithology && state_.code(Choice::Lithology) > 0) {
                if (std::fabs(pathLine(visibleStepAt(x)) - y) > 50)
                    return out; // the last pointer position stays where the paint stopped
                paintLithology(x, y, out);
            }
            break;
        case ColumnId::PercentPorosity:
        case ColumnId::GrainSize:
            paintBits(x, y, out);
            break;
        default:
            break;
        }
    }
    state_.lastX = x;
    state_.lastY = y;
    return out;
}

namespace {

// Every position from the anchor towards x in steps of one slot, never past x.
template <class F> void walk(int anchor, int x, F&& visit) {
    // Visits the anchor, then each step towards x, stopping before one would pass x. With a
    // 15-pixel step, anchor 10 and x 50 visit 10, 25 and 40, and an anchor equal to x is visited
    // once.
    const int dir = x >= anchor ? kStepPixels : -kStepPixels;
    for (int p = anchor;; p += dir) {
        visit(p);
        if (dir > 0 ? p + dir > x : p + dir < x)
            break;
    }
}

} // namespace

// Writes the code into every step from the anchor to x. The anchor then moves to x, so the next
// move continues from here.
void LogEditing::paintLithology(int x, int y, EditOutcome& out) {
    const int code = state_.code(Choice::Lithology);
    // A press too far from the path left no anchor: the paint starts where the pointer reached it,
    // not where an earlier paint ended.
    if (!state_.lithologyAnchorSet) {
        state_.lithologyAnchor = x;
        state_.lithologyAnchorSet = true;
        state_.lastX = x;
        state_.lastY = y;
    }
    if (pending_.what.empty())
        pending_.what = code == kLithologyDelete ? "Erase lithology" : captionOf(Choice::Lithology, code);
    // The side is decided once, by the depths at the previous pointer position.
    const auto side = sideOf(view_.GetDepths(state_.lastX, state_.lastY));
    if (side) {
        walk(state_.lithologyAnchor, x, [&](int p) {
            DepthRecord& r = recordAt(windowIndex(p));
            (*side == 0 ? r.LithUpper : r.LithLower) = static_cast<std::uint8_t>(code);
        });
        out.redraw |= kRedrawLithology;
        // The redraw starts at the slot that holds the nearer end. Its width adds two steps to
        // cover the partial slots at both ends.
        out.redrawX = std::min(state_.lithologyAnchor, x) / kStepPixels * kStepPixels;
        out.redrawWidth = std::abs(x - state_.lithologyAnchor) + 2 * kStepPixels;
    }
    state_.lithologyAnchor = x;
}

// The bit comes from the current height, so moving to another row paints that row's bit. It is set
// or cleared on every walked step as the press decided. Outside the rows only the anchor moves.
void LogEditing::paintBits(int x, int y, EditOutcome& out) {
    const bool porosity = state_.column == ColumnId::PercentPorosity;
    int& anchor = porosity ? state_.porosityAnchor : state_.grainAnchor;
    const int bit = porosity ? percentPorosityBit(y) : grainSizeBit(y);
    if (bit != 0) {
        walk(anchor, x, [&](int p) {
            DepthRecord& r = recordAt(windowIndex(p));
            std::uint8_t& field = porosity ? r.PercentPorosity : r.GrainSize;
            field = static_cast<std::uint8_t>(state_.bitActionSet ? (field | bit) : (field & ~bit));
        });
        out.redraw |= porosity ? kRedrawPercentPorosity : kRedrawGrainSize;
        out.redrawX = std::min(anchor, x) / kStepPixels * kStepPixels;
        out.redrawWidth = std::abs(x - anchor) + 2 * kStepPixels;
    }
    anchor = x;
}

// Only a left release after a left press writes anything. The bit action returns to its default of
// set, and the command begun in press is finished here.
EditOutcome LogEditing::release(int button, int x, int y) {
    EditOutcome out;
    if (!view_.session().isOpen()) {
        out.messages.push_back(view_.noWellMessage());
        return out;
    }
    if (state_.heldButton == 1 && button == kButtonLeft) {
        state_.heldButton = 0;
        releaseAt(x, y, out);
    }
    state_.bitActionSet = true;
    state_.heldButton = 0;
    state_.previewX = -1;
    if (paint_.leftButtonHeld) {
        paint_.leftButtonHeld = false;
        if (erasedStepsVisible())
            out.redraw |= kRedrawLithology; // they are drawn empty again
    }
    finishCommand();
    return out;
}

// Needs the command the press opened. It writes the single-step columns at the release position
// and names the command at that step.
void LogEditing::releaseAt(int x, int y, EditOutcome& out) {
    if (!recorder_.active())
        return;
    const int index = windowIndex(x);
    DepthRecord& r = recordAt(index);
    const std::int64_t step = well_.stepOfIndex(index);
    auto selectHere = [&](std::string what) {
        state_.selectedStep = index;
        pending_ = {std::move(what), step};
    };
    switch (state_.column) {
    case ColumnId::BottomMarks: {
        const int code = state_.code(Choice::BottomMark);
        // Only codes 1 and 2 give a mark: "P" and "M".
        if (code != 1 && code != 2)
            break;
        selectHere(captionOf(Choice::BottomMark, code));
        r.BottomMark.set(code == 1 ? "P" : "M");
        out.redraw |= kRedrawDepthColumn;
        break;
    }
    case ColumnId::TopMarks: {
        const int code = state_.code(Choice::TopMark);
        if (code != kTopMarkNFault && code != kTopMarkRFault)
            break;
        selectHere(captionOf(Choice::TopMark, code));
        r.TopMark.set(code == kTopMarkNFault ? "NF" : "RF");
        out.redraw |= kRedrawDepthColumn;
        break;
    }
    case ColumnId::OilStain:
    case ColumnId::PorosityType: {
        const double line = pathLine(visibleStepAt(x));
        // Oil stain and porosity type are taken only 20 to 50 pixels above the path: a line at 300
        // accepts y 250 to 280.
        if (y < line - 50 || y > line - 20)
            break;
        const bool oil = state_.column == ColumnId::OilStain;
        const Choice choice = oil ? Choice::OilStain : Choice::PorosityType;
        const int code = state_.code(choice);
        selectHere((oil ? "Oil stain " : "Porosity type ") + captionOf(choice, code));
        (oil ? r.OilStain : r.PorosityType) = static_cast<std::uint8_t>(code);
        out.redraw |= kRedrawLithology;
        break;
    }
    case ColumnId::Sneider: {
        const int code = state_.code(Choice::Sneider);
        const auto& labels = codeTables().sneider;
        selectHere("Sneider " +
                   (code >= 1 && code <= 10 ? labels[static_cast<std::size_t>(code)] : std::to_string(code)));
        r.SneiderIndex = static_cast<std::uint8_t>(code);
        out.redraw |= kRedrawSneider;
        break;
    }
    case ColumnId::Roundness:
        selectHere("Roundness " + captionOf(Choice::Roundness, state_.code(Choice::Roundness)));
        r.Roundness = static_cast<std::uint8_t>(state_.code(Choice::Roundness));
        out.redraw |= kRedrawRoundness;
        break;
    case ColumnId::Sorting:
        selectHere("Sorting " + captionOf(Choice::Sorting, state_.code(Choice::Sorting)));
        r.Sorting = static_cast<std::uint8_t>(state_.code(Choice::Sorting));
        out.redraw |= kRedrawSorting;
        break;
    default:
        break;
    }
}

} // namespace zel::editing
