// Where things go on paper: the tracks of the landscape log body across the paper, the length
// of one depth step along it, the depth range a run prints, and the page rules of the header,
// the log body and the document's end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "printing/PrintSurface.h"

namespace zel::print {

// The tracks across the paper, in inches from the track origin Y0.
namespace tracks {
inline constexpr double kOriginFromPaperEdge = 8.35; // Y0 = paper height - 8.35
inline constexpr double kDataTrack1 = 0;             // to 1.5
inline constexpr double kSlideRotate = 1.5;          // to 1.6
inline constexpr double kDepth = 1.6;                // to 1.8
inline constexpr double kDepthNumbers = 1.61;        // the row of the depth numbers and texts
inline constexpr double kDataTrack2 = 1.8;           // to 6.25
inline constexpr double kPorosity = 6.25;            // to 6.875, five cells of 0.125
inline constexpr double kPorosityEnd = 6.875;
inline constexpr double kGrainSize = 6.9375; // to 7.5625, six cells of 0.625 / 6
inline constexpr double kGrainSizeEnd = 7.5625;
inline constexpr double kRoundness = 7.5625; // to 7.6875
inline constexpr double kSorting = 7.6875;   // to 7.8125
inline constexpr double kRockIndex = 7.8125; // to 7.9375
inline constexpr double kEnd = 7.9375;
inline constexpr double kTrack1Width = 1.5;
inline constexpr double kTrack2Width = 4.45;
} // namespace tracks

// Y0 of a landscape page whose short side is paperHeight inches.
double trackOrigin(double paperHeightInches);

// How far across the landscape page the log body reaches below Y0: the tracks' last border at
// 7.9375 inches with its line, and the rock-index letters above it.
inline constexpr double kBodyAcross = 7.95;

// The printable width and height of a page as it is turned now, in inches: the paper less its
// unprintable margins, which printers have on both sides alike.
double printableWidth(const PageGeometry& page);
double printableHeight(const PageGeometry& page);

// The length of a page in the direction the drawing advances (PageLength), from the sheet's
// length and the printable part of it. Cut sheets measure the sheet, as their page rules keep
// clear of the margins themselves; continuous pages measure the printable part, so that the
// pages join where a printer's margins begin and nothing falls between them. Without margins
// both are the sheet.
double pageLength(double sheet, double printable, bool cutSheet);

// Y0 of the log body on a landscape page: the short side less 8.35 inches, raised as far as the
// printer's margins need so that the far end of the tracks is not cut off. Nothing when the
// printable area across the page cannot hold the tracks at all.
std::optional<double> bodyTrackOrigin(const PageGeometry& landscape);

// The paper length of one depth step in inches: the base length of the well's units and display
// scale, stretched by display scale / print scale when that ratio is below 3.
double baseStepLength(std::string_view units, int displayScale);
double stepLength(std::string_view units, int displayScale, int printScale);

// The depth range of one run of the log body, from the depths asked for: a start above the well
// starts at its top and one below it on its last step; an end above the well ends after its
// first step and one below it at its bottom.
struct PrintRange {
    double from = 0;              // F: the first step's depth (not snapped to the step grid)
    double to = 0;                // T2: the run ends after the step that passes it
    std::int64_t firstRecord = 1; // record of the first step (1-based)
};
PrintRange printRange(double from, double to, double top, double bottom, double step);

// Steps drawn again after a page break: the page goes back eleven records (to record 1 at most).
std::int64_t recordAfterBreak(std::int64_t record);

// The header's vertical position on the next page when a pass ends at E inches, or nothing when
// the header is complete. A cut sheet breaks short of its margins at both ends.
std::optional<double> nextHeaderPosition(double end, double pagePosition, double pageLength, bool cutSheet,
                                         double cutSheetMargin);

// Blank sheets added before a document ends: one after an odd number of printed pages, so that
// the document always has an even number of sheets.
int blankPagesBeforeEnd(int printedPages);

// The cut-sheet margin from the printer's top offset: 0 when it has none, else at least 0.57 inch.
double cutSheetMarginFor(double topOffsetInches);

// The header's page checks.
inline constexpr double kHeaderMinPaperWidth = 8.45;
inline constexpr double kHeaderMinPageLength = 2.0;
inline constexpr double kMinPaperHeightAtGo = 3.0;
// The log body's page checks.
inline constexpr double kBodyMinPaperHeight = 8.5;
inline constexpr int kBodyMinResolution = 180;

} // namespace zel::print
