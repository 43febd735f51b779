// Typing, re-editing and storing the engineering texts and lithology descriptions.
#include <algorithm>
#include <cmath>

#include "editing/HitTest.h"
#include "editing/LogEditing.h"
#include "wellstore/Ansi.h"
#include "wellstore/TextHelpers.h"

namespace zel::editing {
namespace {

constexpr double kTwips = render::kTwipsPerPixel;
constexpr int kEngTextMaxNew = 78; // what an engineering record keeps behind its alignment prefix
constexpr int kEngTextMaxReopened = 80;
constexpr int kLithoTextMax = 512;

// Nearest integer, halves away from zero.
int roundHalfAway(double v) {
    return static_cast<int>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

std::int16_t toInt16(double v) {
    return static_cast<std::int16_t>(std::clamp<long>(std::lround(v), -32768, 32767));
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
    const double width = widest + 3.0 * pointSize * 10;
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

void LogEditing::openEditor(int label, double leftTwips, double topTwips, int maxLength, int index) {
    editor_.showing = true;
    editor_.isNew = true;
    editor_.record = 0;
    editor_.label = label;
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
    if (state_.mode != EditMode::Text)
        return out;
    const int x = state_.lastX, y = state_.lastY;
    const int index = windowIndex(x);
    const double left = visibleStepAt(x) * kStepPixels * kTwips;
    const int row = y / 15 * 15;
    if (y >= 0 && y <= 150) {
        state_.column = ColumnId::EngText;
        const int label = takeFreeLabel(out);
        openEditor(label, left, row * kTwips, kEngTextMaxNew, index);
        out.editorText = std::string();
    } else if (y >= 180 && y <= 480) {
        state_.column = ColumnId::LithoText;
        if (recordAt(index).LithoTextRecNo != 0)
            return out;
        const int label = takeFreeLabel(out);
        openEditor(label, left, std::max(row, 181) * kTwips, kLithoTextMax, index);
        out.editorText = std::string();
    }
    return out;
}

EditOutcome LogEditing::reopenText(int label) {
    EditOutcome out;
    if (label < 0 || label >= paint_.labels.size() || !view_.session().isOpen())
        return out;
    if (editor_.showing)
        commitShowing(out);
    render::DisplayLabel& l = paint_.labels.at(label);
    if (!l.visible || l.record <= 0)
        return out;
    currentLabel_ = label;
    const bool eng = l.topPixels() < 180;
    state_.column = eng ? ColumnId::EngText : ColumnId::LithoText;
    editor_.showing = true;
    editor_.isNew = false;
    editor_.record = l.record;
    editor_.label = label;
    editor_.left = l.left;
    editor_.top = l.top;
    editor_.width = l.width;
    editor_.height = l.height;
    editor_.fontSize = l.fontSize;
    editor_.align = l.align;
    editor_.maxLength = eng ? kEngTextMaxReopened : kLithoTextMax;
    editor_.step = well_.stepOfIndex(
        std::clamp(offset() + visibleStepAt(l.leftPixels()), 0, view_.window().lastIndex()));
    l.visible = false;
    out.editorText = l.caption;
    out.redraw |= kRedrawLabels;
    return out;
}

void LogEditing::commitShowing(EditOutcome& out) {
    const std::string text = editorText_ ? editorText_() : std::string();
    EditOutcome committed = commitText(text);
    out.redraw |= committed.redraw;
    for (auto& m : committed.messages)
        out.messages.push_back(std::move(m));
}

EditOutcome LogEditing::commitText(std::string_view utf8Text) {
    EditOutcome out;
    if (!editor_.showing)
        return out;
    out.redraw |= kRedrawLabels;
    const std::string caption = CleanText(storedForm(utf8Text));
    editor_.showing = false;
    if (!view_.session().isOpen())
        return out;
    if (caption.empty()) {
        // An emptied existing text is deleted; an empty new one stores nothing.
        if (!editor_.isNew)
            deleteText(editor_.label, false, out);
        editor_.isNew = false;
        return out;
    }
    const TextFile file = editor_.band();
    const bool eng = file == TextFile::Eng;
    int labelIndex = editor_.label;
    if (labelIndex < 0 || labelIndex >= paint_.labels.size() || paint_.labels.at(labelIndex).visible)
        labelIndex = paint_.labels.takeFree();

    const int index =
        std::clamp(roundHalfAway(editor_.leftPixels() / 15.0) + offset(), 0, view_.window().lastIndex());
    beginCommand(eng ? "Text" : "Description", well_.stepOfIndex(index));

    render::DisplayLabel& l = paint_.labels.at(labelIndex);
    l.align = eng ? editor_.align : render::TextAlign::Left;
    l.fontSize = editor_.fontSize;
    l.left = editor_.left;
    l.top = editor_.top;
    l.width = editor_.width;
    l.height = editor_.height;
    l.caption = caption;
    l.border = false;
    l.enabled = true;
    l.visible = true;
    l.file = file;

    const bool isNew = editor_.isNew;
    editor_.isNew = false;
    std::int64_t record = isNew ? GetNextAvailableRecord(well_.textFile(file), file) : editor_.record;
    // The depth record links a text by a 16-bit number: a file past that cannot take another one.
    if (record <= 0 || record > 32767) {
        l.visible = false;
        out.messages.push_back("error in getting free record");
        finishCommand();
        return out;
    }
    l.record = record;

    DepthRecord& r = recordAt(index);
    if (eng) {
        auto& slots = r.EngTextRecNo;
        if (std::find(slots.begin(), slots.end(), record) == slots.end()) {
            auto free = std::find(slots.begin(), slots.end(), 0);
            if (free == slots.end()) {
                // Nothing is stored, so nothing may look stored either.
                l.visible = false;
                l.record = 0;
                out.messages.push_back("No more text allowed at this depth");
                finishCommand();
                return out;
            }
            *free = static_cast<std::int16_t>(record);
        }
    } else {
        if (r.LithoTextRecNo != 0 && r.LithoTextRecNo != record) {
            l.visible = false;
            l.record = 0;
            finishCommand();
            return out;
        }
        r.LithoTextRecNo = static_cast<std::int16_t>(record);
    }
    StoreDisplayLabelToDisk(l, record);
    // The links reach the file with the text, so the two never disagree on disk for long.
    view_.commit();
    finishCommand();
    return out;
}

void LogEditing::StoreDisplayLabelToDisk(const render::DisplayLabel& label, std::int64_t record) {
    if (record <= 0)
        return;
    const TextFile file = label.topPixels() < 180 ? TextFile::Eng : TextFile::Litho;
    const auto path = well_.textFile(file);
    recorder_.touchText(file, record);
    const std::int16_t inUse = CleanText(label.caption).empty() ? 0 : -1;
    if (file == TextFile::Litho) {
        LithoTextRecord t;
        readLithoText(path, record, t); // a record past the end reads blank
        t.Text.set(label.caption);
        t.Height = toInt16(label.height);
        t.Width = toInt16(label.width);
        t.FontSize = static_cast<std::int16_t>(label.fontSize);
        t.LabelTop = static_cast<std::int32_t>(std::lround(label.top));
        t.InUse = inUse;
        writeLithoText(path, record, t);
    } else {
        EngTextRecord t;
        t.Text.set((label.align == render::TextAlign::Right ? ".R" : ".L") + label.caption);
        t.Height = toInt16(label.height);
        t.Width = toInt16(label.width);
        t.FontSize = static_cast<std::int16_t>(label.fontSize);
        t.LabelTop = static_cast<float>(label.top);
        t.InUse = inUse;
        writeEngText(path, record, t);
    }
    view_.window().check(view_.session().dataPath);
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
