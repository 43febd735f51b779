/*
 * Fills a pool of display labels with the lithology and engineering texts that the frame's window
 * records point to, and draws the visible ones onto a surface. takeFree hands out hidden labels,
 * and UpdateLithologyTextColumn fills them from the text files. hideAll must run before each
 * rebuild, or every label stays visible and the pool keeps growing.
 */
#include "view/render/DisplayLabels.h"

#include "wellstore/TextHelpers.h"

namespace zel::render {

int LabelPool::takeFree() {
    // Labels are never removed, so an index once given out always stays valid.
    for (std::size_t i = 0; i < labels_.size(); ++i)
        if (!labels_[i].visible)
            return static_cast<int>(i);
    labels_.emplace_back();
    return static_cast<int>(labels_.size()) - 1;
}

void LabelPool::hideAll() {
    for (auto& l : labels_) {
        // Clearing the record leaves a hidden label mapped to no text record.
        l.visible = false;
        l.border = false;
        l.record = 0;
    }
}

void UpdateLithologyTextColumn(const LogFrame& frame, LabelPool& pool) {
    if (!frame.wellOpen())
        return;
    const auto lithoFile = frame.session->file(".ltxt");
    const auto engFile = frame.session->file(".etxt");
    const int a = frame.firstIndex();
    const int last = std::min(a + frame.lastIndex() - RecordWindow::kLookBack, frame.lastIndex());

    auto show = [&](int label, std::string caption, int fontSize, double top, double width, double height,
                    TextAlign align, double left, TextFile file, std::int64_t record) {
        DisplayLabel& l = pool.at(label);
        l.caption = std::move(caption);
        l.fontSize = fontSize;
        l.top = top;
        l.width = width;
        l.height = height;
        l.align = align;
        l.left = left;
        l.visible = true;
        l.enabled = true;
        l.border = false;
        l.file = file;
        l.record = record;
    };

    for (int index = 0; index <= last; ++index) {
        const DepthRecord& r = frame.window->at(index);
        // The left edge of the record's step, in twips; look-back records before the first visible
        // step get a negative left.
        const double left = static_cast<double>(kStepPixels * (index - a) * kTwipsPerPixel);
        if (r.LithoTextRecNo != 0) {
            LithoTextRecord t;
            if (readLithoText(lithoFile, r.LithoTextRecNo, t)) {
                // A label taken here but not shown stays hidden, so the next takeFree returns it
                // again.
                const int label = pool.takeFree();
                std::string text = CleanText(t.Text.str());
                if (t.InUse == -1 && !text.empty())
                    show(label, std::move(text), t.FontSize, t.LabelTop, t.Width, t.Height, TextAlign::Left,
                         left, TextFile::Litho, r.LithoTextRecNo);
            }
        }
        for (std::int16_t no : r.EngTextRecNo) {
            if (no == 0)
                continue;
            EngTextRecord t;
            if (!readEngText(engFile, no, t))
                continue;
            const int label = pool.takeFree();
            const std::string raw = t.Text.str();
            if (t.InUse != -1 || raw.empty())
                continue;
            TextAlign align = TextAlign::Left;
            std::string body = raw;
            // A case-sensitive ".R" or ".L" prefix sets the alignment and is removed before the
            // text is cleaned.
            if (raw.size() >= 2 && raw[0] == '.' && (raw[1] == 'R' || raw[1] == 'L')) {
                align = raw[1] == 'R' ? TextAlign::Right : TextAlign::Left;
                body = raw.substr(2);
            }
            show(label, CleanText(body), t.FontSize, t.LabelTop, t.Width, t.Height, align, left,
                 TextFile::Eng, no);
        }
    }
}

void drawLabels(LogSurface& surface, const LabelPool& pool) {
    for (const auto& l : pool.labels()) {
        if (!l.visible)
            continue;
        // The geometry goes from twips to pixels through the label's rounding accessors.
        surface.textBox(l.leftPixels(), l.topPixels(), l.widthPixels(), l.heightPixels(), l.caption,
                        l.fontSize, l.align, kBlack);
    }
}

} // namespace zel::render
