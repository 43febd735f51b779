// zelcli backup WELLDIR --to DIR [--viewer]
// zelcli restore ARCHIVE [--viewer]            (with zelcli's --home DIR for the program directory)
// Passwords come from the installation's settings; one that is not there yet is read from
// standard input, never from the command line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

int runBackupCommand(const std::filesystem::path& programDir, const std::vector<std::string>& args);
int runRestoreCommand(const std::filesystem::path& programDir, const std::vector<std::string>& args);

} // namespace zel
