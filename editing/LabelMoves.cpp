// Selecting display labels and dragging them to another step of their band.
#include <algorithm>
#include <cmath>

#include "editing/HitTest.h"
#include "editing/LogEditing.h"
#include "session/numbers/Rounding.h"

namespace zel::editing {

// Selecting a label moves the edit column to the label's band and marks only this label's border.
// A left press starts a drag that keeps the grab offset inside the label. A right press asks for
// the edit menu. Nothing happens while the editor shows, for an index outside the pool, or without
// an open well.
EditOutcome LogEditing::labelPress(int label, int button, int offsetX, int offsetY) {
    EditOutcome out;
    if (editor_.showing || label < 0 || label >= paint_.labels.size() || !view_.session().isOpen())
        return out;
    render::DisplayLabel& l = paint_.labels.at(label);
    state_.column = l.file == TextFile::Eng ? ColumnId::EngText : ColumnId::LithoText;
    for (auto& other : paint_.labels.labels())
        other.border = false;
    l.border = true; // the selection that "Delete Selection" removes
    currentLabel_ = label;
    out.redraw |= kRedrawLabels;
    if (button == kButtonLeft) {
        dragLabel_ = label;
        dragOffsetX_ = offsetX;
        dragOffsetY_ = offsetY;
        // Disabled only while it is dragged; both drop handlers enable it again.
        l.enabled = false;
    } else if (button == kButtonRight) {
        out.menu = "MnuEdit";
    }
    return out;
}

// Ends a drag over a label. Dropping on another label moves nothing and tells the user so.
// Dropping on itself only ends the drag.
EditOutcome LogEditing::dropOnLabel(int label) {
    EditOutcome out;
    if (!dragging())
        return out;
    render::DisplayLabel& dragged = paint_.labels.at(dragLabel_);
    dragged.enabled = true;
    if (label != dragLabel_)
        out.messages.push_back("Cannot drop item on label");
    dragLabel_ = -1;
    out.redraw |= kRedrawLabels;
    return out;
}

EditOutcome LogEditing::dropOnPicture(int x, int y) {
    EditOutcome out;
    if (!dragging())
        return out;
    // The drag is ended before any early return, so a refused move never leaves a drag open.
    const int labelIndex = dragLabel_;
    dragLabel_ = -1;
    render::DisplayLabel& l = paint_.labels.at(labelIndex);
    out.redraw |= kRedrawLabels;
    l.enabled = true;
    // A label without a text record is only re-enabled where it was.
    if (!view_.session().isOpen() || l.record <= 0)
        return out;

    const bool eng = l.file == TextFile::Eng;
    const int height = l.heightPixels();
    // A label stays in its band whatever its height: its top is kept inside the band even when
    // its bottom then reaches past it.
    int top = y - dragOffsetY_;
    if (eng) {
        if (top < 0)
            top = 1;
        if (top + height >= 150)
            top = 150 - height;
        // An engineering label's top snaps down to a multiple of 15. A top of 47 becomes 45; a
        // label 30 high dropped at 140 is first pulled up to 120.
        top = std::max(0, static_cast<int>(std::floor(top / 15.0)) * 15);
    } else {
        if (top <= 180)
            top = 181;
        if (top + height >= 480)
            top = 480 - height;
        // A description label is not snapped. For example, 40 high at 460 becomes 440.
        top = std::max(181, top);
    }
    const int last = view_.window().lastIndex();
    // The label's new left edge (pointer minus grab offset) rounds to the nearest step. A pointer
    // at 100 grabbed 10 in gives 90 / 15 = 6, plus the offset, clamped into the window.
    const int newIndex =
        std::clamp(static_cast<int>(roundHalfAway((x - dragOffsetX_) / 15.0)) + offset(), 0, last);
    const int oldIndex =
        std::clamp(static_cast<int>(roundHalfAway(l.leftPixels() / 15.0)) + offset(), 0, last);
    const std::int64_t record = l.record;
    // The left edge is rebuilt from the visible step, so the label sits exactly on its step's
    // edge.
    const double newLeft = static_cast<double>(kStepPixels * (newIndex - offset()) * render::kTwipsPerPixel);
    const double newTop = static_cast<double>(top * render::kTwipsPerPixel);

    beginCommand(eng ? "Move text" : "Move description", well_.stepOfIndex(newIndex));
    // A copy: the target record changes only once the text record is stored.
    DepthRecord to = recordAt(newIndex);
    bool relink = false; // the text moves to another step: the links change with it
    if (eng) {
        auto& slots = to.EngTextRecNo;
        // A text already linked at the target step keeps its slot. Otherwise it takes the first
        // free slot, and with none free the command ends with nothing changed.
        if (std::find(slots.begin(), slots.end(), record) == slots.end()) {
            auto free = std::find(slots.begin(), slots.end(), 0);
            if (free == slots.end()) {
                out.messages.push_back("No More text allowed at this depth");
                l.visible = true;
                finishCommand();
                return out;
            }
            *free = static_cast<std::int16_t>(record);
            relink = true;
        }
    } else if (to.LithoTextRecNo == 0 || to.LithoTextRecNo == record) {
        relink = to.LithoTextRecNo == 0;
        to.LithoTextRecNo = static_cast<std::int16_t>(record);
    } else {
        l.visible = true; // the step has another description: nothing moves
        finishCommand();
        return out;
    }

    // The record is written with its new place before any link changes; a failed write leaves
    // the label and the links where they were.
    render::DisplayLabel moved = l;
    moved.top = newTop;
    moved.left = newLeft;
    if (Status s = StoreDisplayLabelToDisk(moved, record); !s) {
        out.messages.push_back(kTextNotMoved + s.message());
        l.visible = true;
        finishCommand();
        return out;
    }
    // The old step loses its link only when the text really moved to another step.
    if (relink && newIndex != oldIndex) {
        DepthRecord& from = recordAt(oldIndex);
        if (eng) {
            if (auto it = std::find(from.EngTextRecNo.begin(), from.EngTextRecNo.end(), record);
                it != from.EngTextRecNo.end())
                *it = 0;
        } else if (from.LithoTextRecNo == record) {
            from.LithoTextRecNo = 0;
        }
    }
    // The copy goes back into the window, then the label takes its new place and the view commits
    // the records.
    recordAt(newIndex) = to;
    l.left = moved.left;
    l.top = moved.top;
    l.visible = true;
    view_.commit();
    finishCommand();
    return out;
}

} // namespace zel::editing
