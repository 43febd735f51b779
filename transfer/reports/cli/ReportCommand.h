// zelcli report: a morning or evening report made as the dialog's "Create" makes it, saved
// without being shown.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

// report WELLDIR --date M-D-YYYY --am|--pm --fax|--hub [--replace] [--office-pipe NAME]
int runReportCommand(const std::filesystem::path& programDir, const std::vector<std::string>& args);

} // namespace zel
