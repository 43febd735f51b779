// zelcli import-las, import-ascii and import-qdump: the imports without a window.
#pragma once

#include "platform/CommandLine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

// import-las WELLDIR FILE --depth MNEM --pair MNEM=.EXT,...
int runImportLasCommand(const std::filesystem::path& programDir, const ParsedArgs& args);
// import-ascii WELLDIR FILE --header N --depth COL --col .EXT=COL,...
int runImportAsciiCommand(const std::filesystem::path& programDir, const ParsedArgs& args);
// import-qdump WELLDIR FILE [--dual]
int runImportQdumpCommand(const std::filesystem::path& programDir, const ParsedArgs& args);

} // namespace zel
