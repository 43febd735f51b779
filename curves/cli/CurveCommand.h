// zelcli curve: a curve's definition set from the command line, as the curve dialog sets it.
#pragma once

#include "platform/CommandLine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

// curve WELLDIR .EXT [--plot on|off] [--scale LOW-HIGH] [--colour NAME|#RRGGBB] [--track 1|2]
//   [--label TEXT] [--units TEXT] [--graph point|block] [--line solid|dash|dot|dash-dot|dash-dot-dot]
//   [--points 1|2|5|10|auto] [--aggregation max|average|each] [--linear]
int runCurveCommand(const std::filesystem::path& programDir, const ParsedArgs& args);

} // namespace zel
