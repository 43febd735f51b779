// Writing the curves of a LAS file into the open well's curve files.
#pragma once

#include <filesystem>
#include <vector>

#include "import/Diagnostics.h"
#include "import/LineReader.h"
#include "platform/Progress.h"
#include "platform/Status.h"
#include "wellstore/WellSession.h"

namespace zel {

inline constexpr int kNoSlot = -1;
inline constexpr int kDepthSlot = 0;
inline constexpr std::size_t kLasBlockRows = 1000;

struct LasImportResult {
    long rowsRead = 0;    // data rows gathered
    long rowsWritten = 0; // rows inside the well's depth range
    long rowsOutside = 0; // rows read but not written
    Diagnostics diagnostics;
};

// Imports the data rows of a LAS file. slots gives, per LAS curve in the order of the curve
// section, its paired slot: kNoSlot, kDepthSlot, or a curve slot 1 to 8 of the session. Rows
// whose depth lies within the well's TopDepth and BottomDepth write each paired value
// (rounded half away from zero to two decimals, -999.25 where it equals the NULL value) at the
// sample nearest to the depth; a ".TVD" slot is stepped between rows (FillTVDSegment). Rows are
// buffered per slot and written in blocks of 1000; a missing curve file is skipped. On "Data
// Alignment problem" and every other failure the blocks written before stay, the rows
// buffered since are not written.
Status ImportLASData(ByteSource& source, const std::vector<int>& slots, const WellSession& session,
                     ProgressSink* progress, LasImportResult& result);
Status ImportLASFile(const std::filesystem::path& file, const std::vector<int>& slots,
                     const WellSession& session, ProgressSink* progress, LasImportResult& result);

} // namespace zel
