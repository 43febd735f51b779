// "zelcli expand WELLDIR --from F --to T": Expand Samples without a window. Words missing from
// the dictionary are written as they stand and listed instead of asked.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

int runExpandCommand(const std::filesystem::path& programDir, const std::vector<std::string>& args);

} // namespace zel
