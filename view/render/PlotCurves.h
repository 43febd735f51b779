// The curves of the open well on the log picture: track 1 in the upper band (y 0 to 150), track 2
// in the lithology track (y 180 to 480), each scaled by the scale interval in force at its depth,
// with the scale values and label at interval starts and ends and every 50 steps. The TVD curve
// is not drawn but collected into the curve-plot buffer, from which the well path is drawn.
#pragma once

#include <string>

#include "view/render/CurvePlotBuffer.h"
#include "view/render/LogFrame.h"
#include "view/render/LogSurface.h"

namespace zel::render {

inline constexpr int kLabelLineHeight = 11; // pixels a stacked scale or value text moves
inline constexpr int kLabelCharWidth = 6;   // pixels per character when a value is right-aligned
inline constexpr int kDefaultPointSize = 8; // the picture's default font
inline constexpr int kPathWidth = 5;        // the TVD path

// Clears the buffer (columns 0 to W + 8) and draws every plotted curve, in slot order. Each curve
// file is read once, in one block covering the visible steps. Nothing when no well is open.
void PlotDataPoints(LogSurface& surface, const LogFrame& frame, CurvePlotBuffer& buffer);

// Draws the TVD path from the buffer: a black line 5 pixels wide through the path points, with a
// horizontal run to the end of a step where the scale changes before the next one.
void PlotTVDPoints(LogSurface& surface, const LogFrame& frame, const CurvePlotBuffer& buffer);

// A number as the log prints it: up to seven significant digits, point as decimal separator,
// no exponent for ordinary depths and readings.
std::string plotNumber(double value);

} // namespace zel::render
