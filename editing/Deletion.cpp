// "Delete Selection": the value of the current column at the selected step, or the selected text.
#include <algorithm>

#include "editing/HitTest.h"
#include "editing/LogEditing.h"

namespace zel::editing {

EditOutcome LogEditing::deleteSelection() {
    EditOutcome out;
    if (!view_.session().isOpen() || editor_.showing)
        return out;
    const int index = std::clamp(state_.selectedStep, 0, view_.window().lastIndex());
    const std::int64_t step = well_.stepOfIndex(index);
    switch (state_.column) {
    case ColumnId::EngText:
    case ColumnId::LithoText: {
        // Only the selected label counts: the current one, carrying the border.
        if (currentLabel_ < 0 || currentLabel_ >= paint_.labels.size())
            return out;
        render::DisplayLabel& l = paint_.labels.at(currentLabel_);
        if (!l.visible || !l.border || l.record <= 0)
            return out;
        if (deleteText(l.file, l.record, stepOfLabel(l), out)) {
            l.visible = false;
            l.record = 0;
        }
        return out;
    }
    case ColumnId::GrainSize:
    case ColumnId::PercentPorosity:
        return out; // bits are cleared by toggling them
    case ColumnId::Lithology:
        if (state_.family == SymbolFamily::Lithology)
            return out; // a lithology is removed by placing "Delete"
        break;
    default:
        break;
    }

    beginCommand("Delete", step);
    DepthRecord& r = recordAt(index);
    switch (state_.column) {
    case ColumnId::BottomMarks:
        pending_.what = "Delete bottom mark";
        r.BottomMark.set("");
        out.redraw = kRedrawAll;
        break;
    case ColumnId::TopMarks:
        // The fault or slide goes whatever the current choice; with NFault chosen the depth
        // column's text goes too.
        pending_.what = "Delete top mark";
        if (state_.code(Choice::TopMark) == kTopMarkNFault)
            r.DepthText.set("");
        r.TopMark.set("");
        view_.reload(); // written to the well and read again
        out.redraw = kRedrawAll;
        break;
    case ColumnId::OilStain:
        pending_.what = "Delete oil stain";
        r.OilStain = 0;
        out.redraw = kRedrawAll;
        break;
    case ColumnId::PorosityType:
        pending_.what = "Delete porosity type";
        r.PorosityType = 0;
        out.redraw = kRedrawAll;
        break;
    case ColumnId::Sneider:
        pending_.what = "Delete Sneider index";
        r.SneiderIndex = 0;
        out.redraw = kRedrawSneider;
        break;
    case ColumnId::Roundness:
        pending_.what = "Delete roundness";
        r.Roundness = 0;
        out.redraw = kRedrawRoundness;
        break;
    case ColumnId::Sorting:
        pending_.what = "Delete sorting";
        r.Sorting = 0;
        out.redraw = kRedrawSorting;
        break;
    case ColumnId::Lithology: {
        // The symbol byte of the last placing press, at the step of the last press.
        pending_.what = "Delete symbol";
        auto& symbols = state_.symbolSide == 0 ? r.SymbolsUpper : r.SymbolsLower;
        symbols[static_cast<std::size_t>(std::clamp(state_.symbolSlot, 0, 2))] = 0;
        out.redraw = kRedrawAll;
        break;
    }
    default:
        break;
    }
    finishCommand();
    return out;
}

bool LogEditing::deleteText(TextFile file, std::int64_t record, std::int64_t step, EditOutcome& out) {
    const bool litho = file == TextFile::Litho;
    beginCommand(litho ? "Delete description" : "Delete text", step);
    recorder_.touchText(file, record);
    // The record is freed first: a text that cannot be freed keeps its link and its label.
    if (Status s = FreeCurrentRecord(well_.textFile(file), file, record); !s) {
        out.messages.push_back(kTextNotDeleted + s.message());
        finishCommand();
        return false;
    }
    out.redraw |= kRedrawLabels;
    DepthRecord r;
    well_.read(step, r);
    bool unlinked = false;
    // The kind of the text decides which link goes, never where its label lies.
    if (litho) {
        if (r.LithoTextRecNo == record) {
            r.LithoTextRecNo = 0;
            unlinked = true;
        } else {
            out.messages.push_back("error deleting label 2");
        }
    } else if (auto it = std::find(r.EngTextRecNo.begin(), r.EngTextRecNo.end(), record);
               it != r.EngTextRecNo.end()) {
        *it = 0;
        unlinked = true;
    }
    // A link left behind points at a freed record, which the window check drops.
    if (unlinked)
        if (Status s = writeStep(step, r); !s)
            out.messages.push_back(kTextNotDeleted + s.message());
    finishCommand();
    return true;
}

} // namespace zel::editing
