// The display labels as widgets on the log picture: one transparent, word-wrapping QLabel named
// "DisplayLabel" per label of the pool, re-used across rebuilds.
#pragma once

#include <vector>

#include <QPoint>

#include "view/render/DisplayLabels.h"

class QLabel;
class QWidget;

namespace zel::render {

// Pointer actions on the labels, by label number; positions in pixels of the label; buttons 1
// left, 2 right, 0 other. The editing of the log implements it.
class LabelInput {
  public:
    virtual ~LabelInput() = default;
    virtual void labelPressed(int label, int button, QPoint inLabel) = 0;
    virtual void labelDoubleClicked(int label) = 0;
};

// Makes the widgets match the pool: creates the missing ones as children of the picture, sets
// caption, font, alignment, geometry, border and enabled state, and shows exactly the visible
// labels. widgets[i] shows pool label i; its "labelIndex" property holds i. With an input, the
// widgets made here report their presses and double clicks to it; without one they ignore them.
void showDisplayLabels(QWidget* picture, const LabelPool& pool, std::vector<QLabel*>& widgets,
                       LabelInput* input = nullptr);

} // namespace zel::render
