// The list of wells in the subdirectories of a directory, as the well dialog shows it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

struct WellListEntry {
    std::string line;                // ANSI: base name in 20 columns, then the identifier or " unknown"
    std::filesystem::path directory; // the subdirectory behind the line
};

// Subdirectories in name order; only those whose first ".hdr" file is exactly 2859 bytes long.
std::vector<WellListEntry> buildWellList(const std::filesystem::path& directory);

} // namespace zel
