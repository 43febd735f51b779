// zelcli backup WELLDIR --to DIR [--viewer]
// zelcli restore ARCHIVE [--viewer]            (with zelcli's --home DIR for the program directory)
// Passwords come from the installation's settings; one that is not there yet is read from
// standard input, never from the command line.
#pragma once

#include "platform/CommandLine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

int runBackupCommand(const std::filesystem::path& programDir, const ParsedArgs& args);
int runRestoreCommand(const std::filesystem::path& programDir, const ParsedArgs& args);

} // namespace zel
