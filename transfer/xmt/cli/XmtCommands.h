// zelcli xmt-send and xmt-receive: transmissions without a window.
#pragma once

#include "platform/CommandLine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

// xmt-send WELLDIR --from F --to T --out ARCHIVE [--report M-D-YYYY.AM|PM]
int runXmtSendCommand(const std::filesystem::path& programDir, const ParsedArgs& args);
// xmt-receive WELLDIR ARCHIVE
int runXmtReceiveCommand(const std::filesystem::path& programDir, const ParsedArgs& args);

} // namespace zel
