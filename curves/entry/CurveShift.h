// Moving a depth range of one curve, or of the lithology records, by a whole number of depth steps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/Status.h"

namespace zel {

enum class ShiftTarget { Curve, Lithology };

// A checked shift: the range snapped to the step grid and kept inside the well so that the moved
// data stays inside it too.
struct ShiftRange {
    int steps = 0;   // M: the shift in depth steps, positive moves data deeper
    double from = 0; // first depth of the range
    double to = 0;   // last depth of the range
};

// The shift in steps for a shift in depth units: truncate((a + 0.5 S sign(a)) / S).
int stepsForShift(double units, double step);

// Snaps the typed range to the step grid (curves round half up; the lithology rounds with the
// sign of the shift), limits it to the well and pulls it in so that from + shift and to + shift
// stay within the well. Nothing when the range is empty or outside the well or the shift is 0.
std::optional<ShiftRange> planShift(ShiftTarget target, double shiftUnits, double typedFrom, double typedTo,
                                    double top, double bottom, double step);

// Curve samples from the first sample of the step of `from` to the first sample of the step of
// `to` move by 40 M bytes; every vacated sample except those two ends reads -999.25 afterwards.
// The walk runs against the direction of the shift so that no sample is overwritten before it
// has been copied.
Status shiftCurveSamples(const std::filesystem::path& curveFile, double top, double step,
                         const ShiftRange& range);

// Lithology (whole depth records): for a deeper shift the records from `from` up to the one before
// `to`, for a shallower shift those after `from` up to `to`, each copied M records on and its old
// place zeroed. The caller writes the record window back before and reloads it after.
Status shiftLithologyRecords(const std::filesystem::path& dataFile, double top, double step,
                             const ShiftRange& range);

} // namespace zel
