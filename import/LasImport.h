// Writing the curves of a LAS file into the open well's curve files.
#pragma once

#include <filesystem>
#include <vector>

#include "import/Diagnostics.h"
#include "import/LasHeader.h"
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

// Imports the data rows of one data set of a LAS file: set is an index into LasHeader::sets
// (kNoLasSet: LasHeader::defaultSet()), and only the data sections that belong to that set are
// read. slots gives, per curve of the set in the order of its definition, its paired slot:
// kNoSlot, kDepthSlot, or a curve slot 1 to 8 of the session. Rows whose depth lies within the
// well's TopDepth and BottomDepth write each paired value (rounded half away from zero to two
// decimals, -999.25 where it equals the NULL value) at the sample nearest to the depth; a ".TVD"
// slot is stepped between rows (FillTVDSegment). A row may be wrapped over several lines. Rows
// are buffered per slot and written in blocks of 1000; a missing curve file is skipped. On "Data
// Alignment problem" and every other failure the blocks written before stay, the rows buffered
// since are not written. The source is read twice: the header first, then the data.
Status ImportLASData(ByteSource& source, const std::vector<int>& slots, const WellSession& session,
                     ProgressSink* progress, LasImportResult& result, std::size_t set = kNoLasSet);
Status ImportLASFile(const std::filesystem::path& file, const std::vector<int>& slots,
                     const WellSession& session, ProgressSink* progress, LasImportResult& result,
                     std::size_t set = kNoLasSet);

} // namespace zel
