// Cropping a well to a shorter depth range: the kept records and curve samples move to the start
// of their files, the description and engineering texts of the steps cut away are freed, and the
// header gets the new range. Every file is rewritten beside itself and the set is renamed into
// place in one step (the header last), so a crop that fails leaves the old well whole.
// The scale table and the text files are not shortened.
#pragma once

#include "platform/Status.h"
#include "wellstore/WellSession.h"

namespace zel {

inline constexpr const char* kAskBackupFirst = "Do you want to make a backup first";
inline constexpr const char* kCropWarning =
    "Data will be overwritten and can be retrieved only from the backup\n"
    "so make sure you do not inadvertently delete data\n"
    "Do you want to continue?";
inline constexpr const char* kAskStartDepth = "Enter starting depth";
inline constexpr const char* kAskStopDepth = "Enter stop depth";
inline constexpr const char* kInvalidCropRange = "Please enter a valid depth range";
inline constexpr const char* kCropFailed =
    "error occurred cropping the database, you may want to restore from backup";

struct CropRange {
    double top = 0, bottom = 0;
    bool operator==(const CropRange&) const = default;
};

// Typed start and stop snapped to five steps: the top truncated, the bottom rounded up from
// four steps short (1203 and 1896 with a step of 1 give 1200 and 1900).
CropRange cropRangeFor(double start, double stop, double step);

// Whether the range lies within the well and is not reversed.
bool cropRangeValid(const WellSession& session, const CropRange& range);

// The range as cropWell takes it: a depth beyond the well's depth limits is refused with the
// message naming the limit (checkWellDepth), any other invalid range with kInvalidCropRange.
Status checkCropRange(const WellSession& session, const CropRange& range);

// Crops the well's files. On success the session's header holds the new range. An invalid range
// is refused as checkCropRange says; a failure while writing gives kCropFailed with the reason, and the
// files are as they were.
Status cropWell(WellSession& session, const CropRange& range);

} // namespace zel
