// "zelcli expand WELLDIR --from F --to T": Expand Samples without a window. Words missing from
// the dictionary are written as they stand and listed instead of asked.
#pragma once

#include "platform/CommandLine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

int runExpandCommand(const std::filesystem::path& programDir, const ParsedArgs& args);

} // namespace zel
