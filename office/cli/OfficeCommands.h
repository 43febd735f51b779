// zelcli publish WELLDIR [--server URL] [--take-over] [--tls]
// zelcli pull WELLID [--server URL] --out DIR [--replace] [--tls]
// zelcli wells [--server URL] [--json] [--tls]
// zelcli server-init --server URL [--tls]      or      zelcli server-init --sql [--database NAME]
// The server's password comes from the installation's settings, or from standard input when the
// installation keeps none for that server; it is then kept once the server has taken it.
#pragma once

#include "platform/CommandLine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

int runPublishCommand(const std::filesystem::path& programDir, const ParsedArgs& args);
int runPullCommand(const std::filesystem::path& programDir, const ParsedArgs& args);
int runWellsCommand(const std::filesystem::path& programDir, const ParsedArgs& args);
int runServerInitCommand(const std::filesystem::path& programDir, const ParsedArgs& args);

} // namespace zel
