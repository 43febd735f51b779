// The display labels of the log picture: lithology descriptions and engineering texts, each a
// transparent word-wrapping label at the left edge of its step. The pool grows as needed; labels
// are hidden, not destroyed, before every rebuild and re-used. Each label remembers the text
// record it shows, so an edited label can be stored back.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "view/render/LogFrame.h"
#include "view/render/LogSurface.h"
#include "wellstore/TextRecords.h"

namespace zel::render {

struct DisplayLabel {
    bool visible = false;
    bool enabled = true;
    bool border = false; // shown only on the selected label
    std::string caption; // ANSI; a carriage return breaks the line
    int fontSize = 8;    // points
    TextAlign align = TextAlign::Left;
    // Geometry in 1/1440 inch of the log picture, as the text records store it.
    double left = 0, top = 0, width = 0, height = 0;
    TextFile file = TextFile::Litho; // which text file the record belongs to
    std::int64_t record = 0;         // the label-to-record map: the record shown, 0 = none

    // The same geometry in pixels of the log picture.
    int leftPixels() const { return static_cast<int>(std::lround(left / kTwipsPerPixel)); }
    int topPixels() const { return static_cast<int>(std::lround(top / kTwipsPerPixel)); }
    int widthPixels() const { return static_cast<int>(std::lround(width / kTwipsPerPixel)); }
    int heightPixels() const { return static_cast<int>(std::lround(height / kTwipsPerPixel)); }
};

class LabelPool {
  public:
    LabelPool() : labels_(1) {} // label 0 always exists

    // The first hidden label; a new one is added when every label is visible.
    int takeFree();
    // Hides every label, removes its border and clears its record.
    void hideAll();

    DisplayLabel& at(int i) { return labels_.at(static_cast<std::size_t>(i)); }
    const DisplayLabel& at(int i) const { return labels_.at(static_cast<std::size_t>(i)); }
    int size() const { return static_cast<int>(labels_.size()); }
    const std::vector<DisplayLabel>& labels() const { return labels_; }
    std::vector<DisplayLabel>& labels() { return labels_; }

  private:
    std::vector<DisplayLabel> labels_;
};

// Places the labels of the record window (the look-back records included, whose labels may
// reach into view) from the ".ltxt" and ".etxt" files. The caller hides the pool first.
// An engineering text stored with ".R" is right-justified, with ".L" or no prefix left-justified.
void UpdateLithologyTextColumn(const LogFrame& frame, LabelPool& pool);

// Draws the visible labels as text boxes: for pictures that have no label widgets (images).
void drawLabels(LogSurface& surface, const LabelPool& pool);

} // namespace zel::render
