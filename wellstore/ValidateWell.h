// The checks every entry point makes once, before anything reads a well's files: the window
// program, every zelcli command, every exporter, printing and transfers.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/Status.h"
#include "wellstore/WellHeader.h"
#include "wellstore/WellPaths.h"

namespace zel {

// Depths beyond this magnitude, in metres or feet, mark a damaged header. No well comes near it,
// yet a log of 100,000 steps of 2 m (a long test or benchmark well) still fits, and a range this
// long is still walked in a bounded number of rows.
inline constexpr double kMaxWellDepth = 1000000;

// The most depth steps a well may be given: every walk over it, at ten rows a step at most, then
// stays within kMaxDepthRows, and its data and curve files stay within a few hundred megabytes.
inline constexpr std::int64_t kMaxWellSteps = kMaxDepthRows / 10;

// A depth a well's header may be given: finite and within +-kMaxWellDepth, the range the opening
// check accepts. Every operation that sets a depth (creating, extending, cropping, erasing a
// range) asks this before it allocates or writes anything. The message names the limit and the
// depth refused.
Status checkWellDepth(double depth);

// A depth range a well may be given: both depths as checkWellDepth, the top not below the bottom,
// and at most kMaxWellSteps steps of `step`.
Status checkWellRange(double top, double bottom, double step);

// The header's depth range: both depths finite and within +-kMaxWellDepth, and the top not deeper
// than the bottom. The message names the header file.
Status validateDepthRange(float top, float bottom, const std::filesystem::path& headerFile);
inline Status validateDepthRange(const WellHeader& header, const std::filesystem::path& headerFile) {
    return validateDepthRange(header.TopDepth, header.BottomDepth, headerFile);
}

// The file set of a well or core log: the header file present and longer than 50 bytes ("Need to
// create a blank well file first"), exactly one 2859-byte record, the data file present ("Create a
// blank new file first"), and a valid depth range. On success `header` holds the header read.
Status validateWell(const std::filesystem::path& headerFile, const std::filesystem::path& dataFile,
                    WellHeader& header);

} // namespace zel
