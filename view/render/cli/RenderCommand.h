// zelcli render WELLDIR [--scroll V] --out FILE.png [--width W] [--home DIR]:
// paints the log picture of a well at a scroll value into a PNG file. Without --scroll the well
// opens where the program would open it (the deepest data near the left edge). The catalog
// pictures and "horzgrid.bmp" come from --home DIR, else the directory of the executable.
#pragma once

#include "platform/CommandLine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

int runRenderCommand(const std::filesystem::path& programDir, const ParsedArgs& args);

} // namespace zel
