// Import of column text files: a depth column and one column per curve slot.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "import/Diagnostics.h"
#include "import/LineReader.h"
#include "import/StepTally.h"
#include "platform/Progress.h"
#include "platform/Status.h"
#include "wellstore/WellSession.h"

namespace zel {

struct AsciiImportSettings {
    int headerLines = 0;          // lines skipped before the data
    int depthColumn = 0;          // 1-based; 0 imports nothing
    std::array<int, 8> columns{}; // per slot 1 to 8; 0 leaves the slot alone
};

struct AsciiImportResult {
    long linesRead = 0;
    long linesWritten = 0; // lines whose depth lies in the written range
    int widestLine = 0;    // the most values a line held
    // The shallowest and deepest depth among the lines read; none when no line had a depth.
    std::optional<double> shallowest, deepest;
    StepTally steps; // how the lines written were combined into steps
    Diagnostics diagnostics;
};

inline constexpr int kAsciiPreviewLines = 50;

// The first 50 lines, each as "Line", a blank, its number, two blanks, the line and CR LF.
Status AsciiPreview(const std::filesystem::path& file, std::string& out);
Status AsciiPreviewData(ByteSource& source, std::string& out);

// The number in a column or header box: 0 when it is empty, not a whole number or negative.
int columnNumber(std::string_view text);

// Imports the column file into the session's curve files. Every slot whose extension is not
// blank gets its curve file (created empty when missing). Rows whose depth (rounded half up to
// two decimals) lies from TopDepth to BottomDepth - step/10 write each slot's column value,
// rounded half away from zero to two decimals, at the nearest sample; a ".TVD" slot among
// slots 1 to 5 is stepped between rows (FillTVDSegment). Lines without the depth column and
// rows out of range are skipped. Before anything is written (the first block of 1000 lines, or
// the whole file when shorter), the depth column and every column given for a slot must have
// appeared in some line: a column no line has is refused, and so nothing is written for a file
// whose lines do not split into that many values.
Status AsciiImportData(ByteSource& source, const WellSession& session, const AsciiImportSettings& settings,
                       ProgressSink* progress, AsciiImportResult& result);
Status AsciiImportFile(const std::filesystem::path& file, const WellSession& session,
                       const AsciiImportSettings& settings, ProgressSink* progress,
                       AsciiImportResult& result);

} // namespace zel
