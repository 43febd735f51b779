// Typing, re-editing and storing the engineering texts and lithology descriptions.
#include <algorithm>
#include <cmath>

#include "editing/HitTest.h"
#include "editing/LogEditing.h"
#include "session/numbers/Rounding.h"
#include "wellstore/Ansi.h"
#include "wellstore/TextHelpers.h"

namespace zel::editing {
namespace {

constexpr double kTwips = render::kTwipsPerPixel;
constexpr int kEngTextMaxNew = 78; // what an engineering record keeps behind its alignment prefix
constexpr int kEngTextMaxReopened = 80;
constexpr int kLithoTextMax = 512;

std::int16_t toInt16(double v) {
    return static_cast<std::int16_t>(std::clamp<long>(roundHalfAway(v), -32768, 32767));
}

// The editor's text as the records hold it: Windows-1252 (characters it cannot hold become '?'),
// line breaks as carriage returns.
std::string storedForm(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    for (char c : utf8) {
        if (c == '\r')
            continue;
        s.push_back(c == '\n' ? '\r' : c);
    }
    return ansi::fromUtf8(s);
}

} // namespace

EditorSize editorSizeFor(std::string_view utf8Text, int pointSize, TextMeasure& measure) {
    double widest = 0;
    std::size_t start = 0;
    while (start <= utf8Text.size()) {
        std::size_t end = utf8Text.find('\n', start);
        if (end == std::string_view::npos)
            end = utf8Text.size();
        widest = std::max(widest, measure.lineWidth(utf8Text.substr(start, end - start), pointSize));
        start = end + 1;
    }
    const double width = std::max(widest + 3.0 * pointSize * 10, kEditorMinWidth);
    const double wrapWidth = std::min(width - 18.0 * pointSize, 4320.0);
    EditorSize size;
    size.width = wrapWidth + 18.0 * pointSize;
    size.height = measure.wrappedHeight(utf8Text, pointSize, wrapWidth) + (pointSize + 4) / 72.0 * 1440;
    return size;
}

int LogEditing::takeFreeLabel(EditOutcome& out) {
    if (editor_.showing)
        commitShowing(out);
    return paint_.labels.takeFree();
}

void LogEditing::openEditor(int label, TextFile file, double leftTwips, double topTwips, int maxLength,
                            int index) {
    editor_.showing = true;
    editor_.isNew = true;
    editor_.record = 0;
    editor_.label = label;
    editor_.file = file;
    editor_.left = leftTwips;
    editor_.top = topTwips;
    editor_.width = 1440;
    editor_.height = 2.0 * (editor_.fontSize + 4) * 20;
    editor_.align = render::TextAlign::Left;
    editor_.maxLength = maxLength;
    editor_.step = well_.stepOfIndex(index);
}

EditOutcome LogEditing::doubleClick() {
    EditOutcome out;
    if (!view_.session().isOpen()) {
        out.messages.push_back(view_.noWellMessage());
        return out;
    }
    if (editor_.showing) {
        // A double click that misses the editor finishes it as one on it would; opening a
        // second editor beside it would only move the typing somewhere the user did not mean.
        commitShowing(out);
        return out;
    }
    if (state_.mode != EditMode::Text)
        return out;
    const int x = state_.lastX, y = state_.lastY;
    const int index = windowIndex(x);
    const double left = visibleStepAt(x) * kStepPixels * kTwips;
    const int row = y / 15 * 15;
    if (y >= 0 && y <= 150) {
        state_.column = ColumnId::EngText;
        const int label = takeFreeLabel(out);
        openEditor(label, TextFile::Eng, left, row * kTwips, kEngTextMaxNew, index);
        out.editorText = std::string();
    } else if (y >= 180 && y <= 480) {
        state_.column = ColumnId::LithoText;
        if (recordAt(index).LithoTextRecNo != 0)
            return out;
        const int label = takeFreeLabel(out);
        openEditor(label, TextFile::Litho, left, std::max(row, 181) * kTwips, kLithoTextMax, index);
        out.editorText = std::string();
    }
    return out;
}

std::int64_t LogEditing::stepOfLabel(const render::DisplayLabel& l) const {
    return well_.stepOfIndex(
        std::clamp(offset() + visibleStepAt(l.leftPixels()), 0, view_.window().lastIndex()));
}

EditOutcome LogEditing::reopenText(int label) {
    EditOutcome out;
    if (label < 0 || label >= paint_.labels.size() || !view_.session().isOpen())
        return out;
    if (editor_.showing)
        commitShowing(out);
    if (editor_.showing)
        return out; // the text being typed could not be stored: it keeps the editor
    render::DisplayLabel& l = paint_.labels.at(label);
    if (!l.visible || l.record <= 0)
        return out;
    currentLabel_ = label;
    const bool eng = l.file == TextFile::Eng;
    state_.column = eng ? ColumnId::EngText : ColumnId::LithoText;
    editor_.showing = true;
    editor_.isNew = false;
    editor_.record = l.record;
    editor_.label = label;
    editor_.file = l.file;
    editor_.left = l.left;
    editor_.top = l.top;
    editor_.width = l.width;
    editor_.height = l.height;
    editor_.fontSize = l.fontSize;
    editor_.align = l.align;
    editor_.maxLength = eng ? kEngTextMaxReopened : kLithoTextMax;
    editor_.step = stepOfLabel(l);
    l.visible = false;
    paint_.editedFile = l.file;
    paint_.editedRecord = l.record;
    out.editorText = l.caption;
    out.redraw |= kRedrawLabels;
    return out;
}

bool LogEditing::followEditorStep() {
    if (!editor_.showing)
        return false;
    const auto place = render::placeTextEditor(editor_.step, view_.scrollValue(), view_.window().lastIndex());
    editor_.left = place.x * kTwips;
    return place.close;
}

void LogEditing::commitShowing(EditOutcome& out) {
    const std::string text = editorText_ ? editorText_() : std::string();
    EditOutcome committed = commitText(text);
    out.redraw |= committed.redraw;
    for (auto& m : committed.messages)
        out.messages.push_back(std::move(m));
}

void LogEditing::closeEditor() {
    editor_.showing = false;
    editor_.isNew = false;
    paint_.editedRecord = 0;
}

Status LogEditing::writeStep(std::int64_t step, const DepthRecord& r) {
    recorder_.touchStep(step); // a step outside the window is written in the file at once
    return well_.write(step, r);
}

EditOutcome LogEditing::commitText(std::string_view utf8Text) {
    EditOutcome out;
    if (!editor_.showing)
        return out;
    out.redraw |= kRedrawLabels;
    if (!view_.session().isOpen()) {
        closeEditor();
        return out;
    }
    const std::string caption = CleanText(storedForm(utf8Text));
    if (caption.empty()) {
        // An emptied existing text is deleted; an empty new one stores nothing. A text that
        // cannot be deleted keeps the editor open.
        if (!editor_.isNew && !deleteText(editor_.file, editor_.record, editor_.step, out))
            return out;
        closeEditor();
        return out;
    }
    const TextFile file = editor_.file;
    const bool eng = file == TextFile::Eng;
    // The text goes to the step the editor was opened at, wherever the log has scrolled since.
    const std::int64_t step = editor_.step;
    beginCommand(eng ? "Text" : "Description", step);

    const bool isNew = editor_.isNew;
    const std::int64_t record = isNew ? GetNextAvailableRecord(well_.textFile(file), file) : editor_.record;
    // The depth record links a text by a 16-bit number: a file past that cannot take another one.
    // The text stays in the editor, as with any store that fails.
    if (record <= 0 || record > 32767) {
        out.messages.push_back("error in getting free record");
        finishCommand();
        return out;
    }

    DepthRecord r;
    if (Status s = well_.read(step, r); !s) {
        out.messages.push_back(kTextNotStored + s.message());
        finishCommand();
        return out;
    }
    if (eng) {
        auto& slots = r.EngTextRecNo;
        if (std::find(slots.begin(), slots.end(), record) == slots.end()) {
            auto free = std::find(slots.begin(), slots.end(), 0);
            if (free == slots.end()) {
                // Nothing is stored, so nothing may look stored either.
                closeEditor();
                out.messages.push_back("No more text allowed at this depth");
                finishCommand();
                return out;
            }
            *free = static_cast<std::int16_t>(record);
        }
    } else {
        if (r.LithoTextRecNo != 0 && r.LithoTextRecNo != record) {
            closeEditor();
            finishCommand();
            return out;
        }
        r.LithoTextRecNo = static_cast<std::int16_t>(record);
    }

    render::DisplayLabel shown;
    shown.align = eng ? editor_.align : render::TextAlign::Left;
    shown.fontSize = editor_.fontSize;
    shown.left = editor_.left;
    shown.top = editor_.top;
    shown.width = editor_.width;
    shown.height = editor_.height;
    shown.caption = caption;
    shown.visible = true;
    shown.file = file;
    shown.record = record;

    // The text record is written before the link that shows it, so that no step ever links a
    // text that is not there. A failed write leaves no link and keeps the text in the editor.
    if (Status s = StoreDisplayLabelToDisk(shown, record); !s) {
        out.messages.push_back(kTextNotStored + s.message());
        finishCommand();
        return out;
    }
    if (Status s = writeStep(step, r); !s) {
        // The link could not be written (a step outside the window lives in the data file):
        // a new record nobody links is given back, and the text stays in the editor.
        if (isNew)
            FreeCurrentRecord(well_.textFile(file), file, record);
        out.messages.push_back(kTextNotStored + s.message());
        finishCommand();
        return out;
    }

    // A rebuild of the labels while the editor showed may have given its label to another text.
    for (render::DisplayLabel& other : paint_.labels.labels())
        if (other.visible && other.file == file && other.record == record)
            other.visible = false;
    int labelIndex = editor_.label;
    if (labelIndex < 0 || labelIndex >= paint_.labels.size() || paint_.labels.at(labelIndex).visible)
        labelIndex = paint_.labels.takeFree();
    paint_.labels.at(labelIndex) = shown;
    closeEditor();
    view_.window().check(view_.session().dataPath);
    // The links reach the file with the text, so the two never disagree on disk for long.
    view_.commit();
    finishCommand();
    return out;
}

Status LogEditing::StoreDisplayLabelToDisk(const render::DisplayLabel& label, std::int64_t record) {
    if (record <= 0)
        return Status::success();
    // The label's kind decides the file, never where its top happens to lie.
    const TextFile file = label.file;
    const auto path = well_.textFile(file);
    recorder_.touchText(file, record);
    const std::int16_t inUse = CleanText(label.caption).empty() ? 0 : -1;
    if (file == TextFile::Litho) {
        LithoTextRecord t;
        // A record past the end of the file, or a file not yet made, reads blank; the interval
        // fields of a record that is there are kept.
        if (Status s = readLithoText(path, record, t); !s && !s.isNotFound())
            return s;
        t.Text.set(label.caption);
        t.Height = toInt16(label.height);
        t.Width = toInt16(label.width);
        t.FontSize = static_cast<std::int16_t>(label.fontSize);
        t.LabelTop = static_cast<std::int32_t>(roundHalfAway(label.top));
        t.InUse = inUse;
        return writeLithoText(path, record, t);
    }
    EngTextRecord t;
    t.Text.set((label.align == render::TextAlign::Right ? ".R" : ".L") + label.caption);
    t.Height = toInt16(label.height);
    t.Width = toInt16(label.width);
    t.FontSize = static_cast<std::int16_t>(label.fontSize);
    t.LabelTop = static_cast<float>(label.top);
    t.InUse = inUse;
    return writeEngText(path, record, t);
}

void LogEditing::MnuSetFontSize(int entry) {
    switch (entry) {
    case 1:
        editor_.fontSize = 8;
        break;
    case 2:
        editor_.fontSize = 11;
        break;
    case 3:
        editor_.fontSize = 14;
        break;
    case 5:
        editor_.align = render::TextAlign::Left;
        break;
    case 6:
        editor_.align = render::TextAlign::Right;
        break;
    default:
        break;
    }
}

void LogEditing::nextTextSize() {
    textSizeCycle_ = (textSizeCycle_ + 1) % 3;
    MnuSetFontSize(textSizeCycle_ + 1);
}

} // namespace zel::editing
