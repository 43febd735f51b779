// Creating a new well: the complete file set of a well with blank records, blank curves, the
// default curve definitions and scale intervals of the chosen log types.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/Status.h"
#include "platform/UserGateway.h"
#include "wellstore/CurveSlotFiles.h"
#include "wellstore/NewWellRange.h"
#include "wellstore/WellPaths.h"
#include "wellstore/WellSession.h"

namespace zel {

struct CreateWellRequest {
    WellPaths paths; // header and data path of the new well
    LogKind kind = LogKind::Well;
    double top = 0; // typed depth range, before snapping
    double bottom = 0;
    int displayScale = 240;      // 48, 240, 600 or 1200
    std::string units = "meter"; // "meter" or "feet"
    int recordWindowSize = 63;   // records the main window's record window holds

    float step() const { return stepFor(kind, units, displayScale); }
    // The typed range, checked as it will be snapped with this request's step.
    bool rangeValid() const { return newWellRangeValid(top, bottom, step()); }
};

// Asks for the well's log types; nothing when the user cancels.
using SelectLogTypesFn = std::function<std::optional<CurveExtensions>()>;

inline constexpr const char* kReportDocument = "Wellfile.doc";

// Copies "Wellfile.doc" from the folder "blanks" of the program's directory into the project
// directory's "records" folder as <base>_Wellfile.doc, for a main well only; an existing copy
// is replaced only after a Yes to the question. Returns whether it copied.
bool copyDefaultReportDocument(const std::filesystem::path& programDir,
                               const std::filesystem::path& projectDir, LogKind kind, UserGateway& gateway);

// Runs the creation steps: records folder and report document, header and extension, cleared
// definitions and colours, the log types (asked through `selectLogTypes`, which must not write
// them itself; a cancel leaves the four standard curves), default definitions, the blank data
// file, the blank curve files and the default scale table. The depths are snapped to the
// nearest multiple of 5 x step. On success the session holds the new well; the caller then
// opens it in the main window (record window, scroll bar at 0). An invalid depth range, or one
// that collapses when snapped, is refused with kInvalidDepthRange, and one beyond the well's
// depth limits with a message naming them, before anything is asked or any file is touched.
// The new files are written beside those of a well they replace and take their place together:
// a failure at any point, or a crash, leaves the old well whole (see FileSetRewrite).
Status createWell(const CreateWellRequest& request, WellSession& session, UserGateway& gateway,
                  const SelectLogTypesFn& selectLogTypes, const std::filesystem::path& programDir);

// Number of curve steps of a new well: every depth from top to bottom + 0.05 step.
std::int64_t createdCurveSteps(double top, double bottom, double step);
// Number of blank record windows the new data file is made of: one for every value 1,
// 1 + 60 step, 1 + 120 step, ... up to |bottom - top + step|.
std::int64_t createdRecordWindows(double top, double bottom, double step);

} // namespace zel
