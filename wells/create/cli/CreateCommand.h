// zelcli create WELLDIR --top T --bottom B --scale 240|600|1200 --units meter|feet --types .GAS,.ROP,...
#pragma once

#include "platform/CommandLine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

// Creates a well in WELLDIR (made when missing) with the given log types. An existing well is
// replaced only with --replace. Errors go to stderr; returns the exit status.
int runCreateCommand(const std::filesystem::path& programDir, const ParsedArgs& args);

} // namespace zel
