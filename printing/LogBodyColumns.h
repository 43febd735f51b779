// The pieces of one depth step of the log body that are not curves or stencils: the page frame,
// the title band, the code columns, the oil-stain sign, the depth-column marks, the texts and the
// depth grid of the step. Positions are inches along (X) and across (from the track origin Y0).
#pragma once

#include <string>
#include <string_view>

#include "printing/PrintCanvas.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/TextRecords.h"

namespace zel::print {

// 1/1440 inch per pixel of the screen the text labels were placed on (96 pixels per inch).
inline constexpr double kScreenPixelTwips = 15;
// Filled cells of the porosity, grain-size and slide columns.
inline constexpr Color kCellGray = rgb(50, 50, 50);

// The printed letters of the code columns; empty for a code outside the table.
std::string roundnessLetter(int code);
std::string sortingLetter(int code);
std::string porosityTypeLetters(int code);
std::string sneiderText(int code);

// The title band at the start of a run (first page only), from x 0 to 1.5.
void drawTitleBand(PrintCanvas& cv, double Y0, bool lowPorosity);

// The grid lines along the paper from X to the page's end (at the start of every page).
void drawPageFrame(PrintCanvas& cv, double Y0, double X, double pageLength);

// The grid lines across the tracks at the start of a step.
void drawDepthGrid(PrintCanvas& cv, double Y0, double X, double d);

// Porosity cells, grain-size cells and the letters of roundness, sorting and rock index.
void drawCodeColumns(PrintCanvas& cv, const DepthRecord& r, double Y0, double X, double c);

// The porosity type near the path: two letters 3.75 step lengths towards data track 1 from the
// path's mid position (tvdMid, device pixels).
void drawPorosityType(PrintCanvas& cv, int code, double X, double tvdMid, double c);

// The oil-stain sign of a step: radius c / 3.3 centred at (X + c/2, m - 2.5c).
void drawOilStain(PrintCanvas& cv, int code, double X, double m, double c);
// An oil-stain sign (1 dead, 2 questionable, 3 spotty, 4 live) of radius r centred at (cx, cy).
void drawOilStainSign(PrintCanvas& cv, int code, double cx, double cy, double r);

// Top marks (faults, slide intervals) drawn against the step's end X + c, bottom marks (marker,
// prifted interval) against its start.
void drawTopMark(PrintCanvas& cv, std::string_view mark, double Y0, double X, double c);
void drawBottomMark(PrintCanvas& cv, std::string_view mark, double Y0, double X, double c);

// The depth text of a step as the log shows it: a text that begins with "-", cleaned; empty
// for any other text, which the screen does not show either.
std::string shownDepthText(std::string_view stored);

// The value of a slide's start or length character: a digit, "A" for 10, anything else 0.
int slideDigit(char ch);

// The font size of a text record: by its stored size class, the step length and the ratio of
// the print scale to the display scale; nothing keeps the current size.
std::optional<double> textRecordSize(int fontSize, double c, int displayScale, int printScale);

// An engineering text's alignment prefix: ".L" and ".R" are cut off, ".R" aligns right.
struct AlignedText {
    std::string text;
    TextAlign align = TextAlign::Left;
};
AlignedText engineeringText(std::string_view stored);

} // namespace zel::print
