// zelcli export-db: the SQL script, XML document and synopsis of a well, without a window.
#pragma once

#include "platform/CommandLine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

// export-db WELLDIR OUTDIR [--sql] [--xml] [--synopsis] [--curves 1,2,...]
// Without a format option all three are written. Without --curves every slot in use is exported.
int runExportDbCommand(const std::filesystem::path& programDir, const ParsedArgs& args);

} // namespace zel
