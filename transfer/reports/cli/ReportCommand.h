// zelcli report: a morning or evening report made as the dialog's "Create" makes it, saved
// without being shown.
#pragma once

#include "platform/CommandLine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

// report WELLDIR --date M-D-YYYY --am|--pm --fax|--hub [--replace] [--office-pipe NAME]
int runReportCommand(const std::filesystem::path& programDir, const ParsedArgs& args);

} // namespace zel
