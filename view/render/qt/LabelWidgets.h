// The display labels as widgets on the log picture: one transparent, word-wrapping QLabel named
// "DisplayLabel" per label of the pool, re-used across rebuilds.
#pragma once

#include <vector>

#include "view/render/DisplayLabels.h"

class QLabel;
class QWidget;

namespace zel::render {

// Makes the widgets match the pool: creates the missing ones as children of the picture, sets
// caption, font, alignment, geometry, border and enabled state, and shows exactly the visible
// labels. widgets[i] shows pool label i; its "labelIndex" property holds i.
void showDisplayLabels(QWidget* picture, const LabelPool& pool, std::vector<QLabel*>& widgets);

} // namespace zel::render
