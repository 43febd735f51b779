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
    case ColumnId::LithoText:
        if (currentLabel_ >= 0)
            deleteText(currentLabel_, true, out);
        return out;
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

void LogEditing::deleteText(int label, bool needsBorder, EditOutcome& out) {
    if (label < 0 || label >= paint_.labels.size())
        return;
    render::DisplayLabel& l = paint_.labels.at(label);
    if (needsBorder && !l.border)
        return;
    const std::int64_t record = l.record;
    const int index = std::clamp(offset() + visibleStepAt(l.leftPixels()), 0, view_.window().lastIndex());
    const bool litho = l.topPixels() > 180;
    beginCommand(litho ? "Delete description" : "Delete text", well_.stepOfIndex(index));
    l.visible = false;
    const TextFile file = litho ? TextFile::Litho : TextFile::Eng;
    recorder_.touchText(file, record);
    FreeCurrentRecord(well_.textFile(file), file, record);
    DepthRecord& r = recordAt(index);
    if (l.topPixels() < 150) {
        auto it = std::find(r.EngTextRecNo.begin(), r.EngTextRecNo.end(), record);
        if (it != r.EngTextRecNo.end())
            *it = 0;
    } else if (r.LithoTextRecNo == record) {
        r.LithoTextRecNo = 0;
    } else {
        out.messages.push_back("error deleting label 2");
    }
    l.record = 0;
    out.redraw |= kRedrawLabels;
    finishCommand();
}

} // namespace zel::editing
