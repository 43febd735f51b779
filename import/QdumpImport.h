// Import of the text dumps of a gas-detection unit: groups of depth, ROP and gas readings
// (single filament) or depth, ROP, total gas and second gas (dual filament).
#pragma once

#include <filesystem>
#include <string>

#include "import/LineReader.h"
#include "platform/Progress.h"
#include "platform/Status.h"
#include "wellstore/WellSession.h"

namespace zel {

enum class QdumpKind { Single, Dual };

struct QdumpResult {
    long groups = 0;        // groups read
    long written = 0;       // groups inside the well's depth range
    bool notOpened = false; // the dump file could not be opened
};

// The message of the first missing target curve file (".ROP", ".GAS", dual also ".GAS2"), in
// the wording of the entry; ok when all exist.
Status QdumpCheckTargets(const WellSession& session, QdumpKind kind);

// Reads the dump and writes each group whose depth lies from TopDepth to BottomDepth at the
// nearest sample. A group cut off by the end of the file (also a blank line after the last
// group) or a value that is not a number ends the import with "Qdump input error#= 62 Input
// past end of file" or "... 13 Type mismatch" ("Qdump2 ..." for the dual filament); the values
// written before stay.
Status QdumpImportData(ByteSource& source, const WellSession& session, QdumpKind kind, ProgressSink* progress,
                       QdumpResult& result);
// Checks the targets, then imports the file. A dump that cannot be opened fails with notOpened
// set: the window does not report it.
Status QdumpImportFile(const std::filesystem::path& file, const WellSession& session, QdumpKind kind,
                       ProgressSink* progress, QdumpResult& result);

// The closing message.
std::string QdumpDoneMessage(QdumpKind kind);

} // namespace zel
