/*
 * Turns recorded edits into named, undoable commands, and holds the small helpers the editing
 * files share: pixel rounding of editor geometry, depth text, status-bar texts, undo, redo and
 * resets. An edit calls beginCommand before it changes any record, so the recorder can keep the
 * prior state. finishCommand names the recorded changes and pushes them onto the history. Undo and
 * redo first finish any open command. They then mark the display labels for reloading, since the
 * text records behind them may have changed.
 */
#include "editing/LogEditing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "editing/HitTest.h"
#include "editing/Selections.h"

namespace zel::editing {

// Rounds the twips position to the nearest whole pixel, so the editor lands on the same pixel the
// label geometry gives.
int TextEditor::leftPixels() const {
    return static_cast<int>(std::lround(left / render::kTwipsPerPixel));
}
int TextEditor::topPixels() const {
    return static_cast<int>(std::lround(top / render::kTwipsPerPixel));
}

std::string formatDepth(double depth) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", std::floor(std::fabs(depth) * 10 + 0.5) / 10); // halves up
    std::string s = buf;
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    if (depth < 0 && s != ".0")
        s.insert(0, "-");
    return s;
}

LogEditing::LogEditing(LogView& view, render::LogPaintState& paint, render::SymbolBitmaps bitmaps)
    : view_(view), paint_(paint), bitmaps_(std::move(bitmaps)), well_(view) {}

// The frame holds pointers into the view's session and window, so it is only good while the view
// lives.
render::LogFrame LogEditing::frame() const {
    render::LogFrame f;
    f.session = &view_.session();
    f.window = &view_.window();
    f.scroll = view_.scrollValue();
    return f;
}

// The path height comes from the plot kept by the last repaint, so it lags behind records changed
// since then.
double LogEditing::pathLine(int visibleStep) const {
    return render::symbolReferenceY(frame(), paint_.plot, visibleStep);
}

// The window index of the leftmost visible step for the current scroll; adding it to a visible
// step gives a window index.
int LogEditing::offset() const {
    return RecordWindow::firstVisibleIndex(view_.scrollValue());
}

int LogEditing::windowIndex(int x) const {
    return windowIndexAt(x, view_.scrollValue(), view_.window().lastIndex());
}

// A recorder that is still active is finished first, so the older edit becomes its own command
// rather than merging into this one.
void LogEditing::beginCommand(std::string what, std::optional<std::int64_t> at) {
    if (recorder_.active())
        finishCommand(); // a press whose release never came
    pending_ = {std::move(what), at};
    recorder_.begin(well_);
}

// The name is "Edit" unless an edit gave one. The depth comes from the given step, else from the
// lowest and highest changed steps: changes at steps 40 to 43 give "<name> at d(40) to d(43)", a
// single step gives only "at". With no step and no depth change, the name stands alone.
std::string LogEditing::commandName(const EditCommand& c) const {
    std::string name = pending_.what.empty() ? std::string("Edit") : pending_.what;
    std::optional<std::int64_t> first = pending_.at, last = pending_.at;
    if (!first) {
        for (const DepthChange& d : c.depth) {
            first = first ? std::min(*first, d.step) : d.step;
            last = last ? std::max(*last, d.step) : d.step;
        }
    }
    if (first) {
        name += " at " + formatDepth(well_.depthOf(*first));
        if (*last != *first)
            name += " to " + formatDepth(well_.depthOf(*last));
    }
    return name;
}

// Does nothing without an active recorder, so calling it twice is harmless. The pending name is
// cleared so the next command does not inherit it.
void LogEditing::finishCommand() {
    if (!recorder_.active())
        return;
    EditCommand c = recorder_.finish({});
    c.name = commandName(c);
    history_.push(std::move(c));
    pending_ = {};
}

// Panel 1 takes the first band that matches. Porosity reads (530 - y) / 10 * 6 rounded: y 480
// gives 30, y 505 gives 15, y 530 gives 0. Elsewhere it shows the depth TopDepth + (x / 15 +
// scroll) * step; for example x 30 at scroll 100 is 102 steps below the top.
StatusTexts LogEditing::statusTexts(int x, int y) const {
    StatusTexts t;
    auto in = [y](int from, int to) { return y >= from && y <= to; };
    if (in(480, 530)) {
        t.panel1 = "Porosity = " + std::to_string(std::lround((530 - y) / 10.0 * 6));
    } else if (in(540, 550)) {
        t.panel1 = "Grain size = Silt";
    } else if (in(551, 560)) {
        t.panel1 = "Grain size = Very Fine";
    } else if (in(561, 570)) {
        t.panel1 = "Grain size = Fine";
    } else if (in(571, 580)) {
        t.panel1 = "Grain size = Medium";
    } else if (in(581, 590)) {
        t.panel1 = "Grain size = Course";
    } else if (in(591, 600)) {
        t.panel1 = "Grain size = Very Course";
    } else {
        const WellSession& s = view_.session();
        const double depth =
            s.header.TopDepth + (x / 15.0 + static_cast<double>(view_.scrollValue())) * s.step;
        t.panel1 = "Depth= " + formatDepth(depth);
    }

    // Panel 2 has its own bands; heights in none of them get five spaces. Mode Text leaves panel 2
    // empty so it keeps its text.
    const std::string palette = "Palette= ";
    if (in(0, 150)) {
        t.panel2 = "ROP GAS Engineering text";
    } else if (in(151, 160)) {
        t.panel2 = "Slide/Rotate Column";
    } else if (in(180, 480)) {
        switch (state_.mode) {
        case EditMode::OilStain:
            t.panel2 = palette + state_.choice(Choice::OilStain).status;
            break;
        case EditMode::Porosity:
            t.panel2 = "Palette=" + state_.choice(Choice::PorosityType).status;
            break;
        case EditMode::Lithology:
            t.panel2 = palette + state_.choice(choiceOf(state_.family)).status;
            break;
        case EditMode::Text:
            break; // unchanged
        }
    } else if (in(600, 620)) {
        t.panel2 = palette + state_.choice(Choice::Roundness).status;
    } else if (in(621, 640)) {
        t.panel2 = palette + state_.choice(Choice::Sorting).status;
    } else if (in(641, 660)) {
        t.panel2 = palette + state_.choice(Choice::Sneider).status;
    } else {
        t.panel2 = "     ";
    }
    return t;
}

// An open command is finished first, so the undo takes back that edit too. Failures become
// messages, but the reload and the full redraw happen anyway. The label selection is dropped
// because label indexes may no longer match after the reload.
EditOutcome LogEditing::undo() {
    EditOutcome out;
    if (editor_.showing || !view_.session().isOpen())
        return out;
    finishCommand();
    if (Status s = history_.undo(well_); !s)
        out.messages.push_back(s.message());
    paint_.labelsNeedReloading = true;
    currentLabel_ = -1;
    out.redraw = kRedrawAll;
    return out;
}

EditOutcome LogEditing::redo() {
    EditOutcome out;
    if (editor_.showing || !view_.session().isOpen())
        return out;
    finishCommand();
    if (Status s = history_.redo(well_); !s)
        out.messages.push_back(s.message());
    paint_.labelsNeedReloading = true;
    currentLabel_ = -1;
    out.redraw = kRedrawAll;
    return out;
}

// The edit being recorded is abandoned, not pushed, so nothing of it reaches the cleared history.
bool LogEditing::clearHistory() {
    recorder_.abandon();
    pending_ = {};
    const bool had = !history_.empty();
    history_.clear();
    return had;
}

// The editor closes without committing. Held button and preview are cleared so a later move paints
// nothing into the new well.
void LogEditing::wellReplaced() {
    recorder_.abandon();
    pending_ = {};
    closeEditor();
    dragLabel_ = -1;
    currentLabel_ = -1;
    state_.heldButton = 0;
    state_.previewX = -1;
    paint_.leftButtonHeld = false;
}

} // namespace zel::editing
