// zelcli export-db: the SQL script, XML document and synopsis of a well, without a window.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

// export-db WELLDIR OUTDIR [--sql] [--xml] [--synopsis] [--curves 1,2,...]
// Without a format option all three are written. Without --curves every slot in use is exported.
int runExportDbCommand(const std::filesystem::path& programDir, const std::vector<std::string>& args);

} // namespace zel
