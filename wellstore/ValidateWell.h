// The checks every entry point makes once, before anything reads a well's files: the window
// program, every zelcli command, every exporter, printing and transfers.
#pragma once

#include <filesystem>

#include "platform/Status.h"
#include "wellstore/WellHeader.h"

namespace zel {

// Depths beyond this magnitude, in metres or feet, mark a damaged header. No well comes near it,
// yet a log of 100,000 steps of 2 m (a long test or benchmark well) still fits, and a range this
// long is still walked in a bounded number of rows.
inline constexpr double kMaxWellDepth = 1000000;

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
