// The LAS writer: one LAS 2.0 or 3.0 file of the chosen curves of the open well.
#pragma once

#include <filesystem>
#include <string>

#include "export/ExportShared.h"
#include "export/LasCodeTables.h"
#include "export/TextLines.h"
#include "platform/Status.h"
#include "wellstore/WellSession.h"

namespace zel {

enum class LasVersion { V2, V3 };

struct LasExportOptions {
    LasVersion version = LasVersion::V2;
    int stepRow = 0;            // Combo1 row: 10, 5, 2 or 1 samples per output row
    std::filesystem::path file; // relative paths resolve against the current directory
    CurveTicks curves{};        // check boxes of the curve choice window
};

// Samples aggregated into one output row for a Combo1 row; any other row counts as row 0.
int samplesPerRow(int stepRow);

// Writes the LAS file of the session's well. Nothing is written when the data path is blank; a
// header whose depth range is not valid is refused before anything is written.
Status CreateLAS(const WellSession& session, const LasExportOptions& options);

// The parts of the file, exposed for the tests of their layout.
void WriteLAS2Header(AnsiTextFile& out, const WellSession& session, const LasExportOptions& options,
                     float increment);
void WriteLAS3Header(AnsiTextFile& out, const WellSession& session, const LasExportOptions& options,
                     float increment);
// Appends the thirteen geology columns of a half (0 upper, 1 lower) of a record. A code outside
// its table ends the columns of the row there.
Status WriteLAS3GeologyColumns(std::string& line, const Las3CodeTables& tables,
                               const std::filesystem::path& dataPath, const DepthRecord& record, int half);

} // namespace zel
