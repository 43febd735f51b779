// zelcli extend WELLDIR --bottom B
// zelcli crop WELLDIR --top T --bottom B
// zelcli erase WELLDIR --from F --to T --fields oilstain,porosity,...
// zelcli save-as WELLDIR NAME [--replace]
// Commands that rewrite a well refuse while the well is open in the program.
#pragma once

#include "platform/CommandLine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

int runExtendCommand(const std::filesystem::path& programDir, const ParsedArgs& args);
int runCropCommand(const std::filesystem::path& programDir, const ParsedArgs& args);
int runEraseCommand(const std::filesystem::path& programDir, const ParsedArgs& args);
int runSaveAsCommand(const std::filesystem::path& programDir, const ParsedArgs& args);

} // namespace zel
