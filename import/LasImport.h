// Writing the curves of a LAS file into the open well's curve files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "import/Diagnostics.h"
#include "import/LasHeader.h"
#include "import/LengthUnits.h"
#include "import/LineReader.h"
#include "import/StepTally.h"
#include "platform/Progress.h"
#include "platform/Status.h"
#include "platform/UserGateway.h"
#include "wellstore/WellSession.h"

namespace zel {

inline constexpr int kNoSlot = -1;
inline constexpr int kDepthSlot = 0;
inline constexpr std::size_t kLasBlockRows = 1000;

struct LasImportResult {
    long rowsRead = 0;    // data rows gathered
    long rowsWritten = 0; // rows inside the well's depth range
    long rowsOutside = 0; // rows read but not written
    // The shallowest and deepest depth among the rows read, in the well's unit; none when no
    // row had a depth.
    std::optional<double> shallowest, deepest;
    StepTally steps; // how the rows written were combined into steps
    Diagnostics diagnostics;
};

// Depths of a LAS file in another length unit than the well's, converted as they are imported:
// the depths, and the values of curves that are depths themselves (".TVD", ".TOZ", ".BOZ",
// ".TOF", ".BOF") when their own unit is that of the depths or blank.
struct LasUnitConversion {
    LengthUnit from = LengthUnit::Unknown;
    LengthUnit to = LengthUnit::Unknown;
    bool active() const { return from != to && from != LengthUnit::Unknown && to != LengthUnit::Unknown; }
};

// What a set's depths need to go into the well, when `depthCurve` holds them: a conversion
// that is active() when the file names a length unit other than the well's; none when the
// units agree or the file names no length unit.
LasUnitConversion lasDepthConversion(const LasHeader& header, std::size_t set, std::size_t depthCurve,
                                     const WellSession& session);
// "the LAS depths are in feet (DEPT.FT) and the well is in metres".
std::string describeLasUnits(const LasHeader& header, std::size_t set, std::size_t depthCurve,
                             const WellSession& session);

// Imports the data rows of one data set of a LAS file: set is an index into LasHeader::sets
// (kNoLasSet: LasHeader::defaultSet()), and only the data sections that belong to that set are
// read. slots gives, per curve of the set in the order of its definition, its paired slot:
// kNoSlot, kDepthSlot, or a curve slot 1 to 8 of the session. Rows whose depth lies within the
// well's TopDepth and BottomDepth write each paired value (rounded half away from zero to two
// decimals, -999.25 where it equals the NULL value) at the sample nearest to the depth; a ".TVD"
// slot is stepped between rows (FillTVDSegment). A row may be wrapped over several lines. Rows
// are buffered per slot and written in blocks of 1000; a missing curve file is skipped. On "Data
// Alignment problem" and every other failure the blocks written before stay, the rows buffered
// since are not written. The source is read once, its header and the chosen data together,
// when its sections show early which set is read (the usual case: the set is indexed by depth,
// and its definition comes before its data); other files are read to the end first and the
// chosen data read again from the rewound source. Depths (and depth curves) are converted when
// `units` is active.
// Before an import the user started: when the depths (held by `depthCurve`) are in another
// length unit than the well's, asks whether to convert them. Yes gives the conversion in `out`;
// No returns false, and nothing is to be imported. Without a difference nothing is asked and
// `out` converts nothing.
bool askLasDepthConversion(UserGateway& gateway, const LasHeader& header, std::size_t set,
                           std::size_t depthCurve, const WellSession& session, LasUnitConversion& out);

Status ImportLASData(ByteSource& source, const std::vector<int>& slots, const WellSession& session,
                     ProgressSink* progress, LasImportResult& result, std::size_t set = kNoLasSet,
                     const LasUnitConversion& units = {});
Status ImportLASFile(const std::filesystem::path& file, const std::vector<int>& slots,
                     const WellSession& session, ProgressSink* progress, LasImportResult& result,
                     std::size_t set = kNoLasSet, const LasUnitConversion& units = {});

} // namespace zel
