// zelcli wits-receive and wits-send: the live feed and its simulator without a window.
#pragma once

#include "platform/CommandLine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

// wits-receive WELLDIR (--tcp HOST:PORT | --listen [HOST:]PORT | --serial DEVICE [--baud N] [--parity P])
//              [--map FILE] [--for SECONDS]
int runWitsReceiveCommand(const std::filesystem::path& programDir, const ParsedArgs& args);
// wits-send (--las FILE | --demo) (--tcp HOST:PORT | --listen [HOST:]PORT | --serial DEVICE [--baud N]
//           [--parity P]) [--rate FRAMES_PER_SECOND] [--map FILE]
int runWitsSendCommand(const std::filesystem::path& programDir, const ParsedArgs& args);

} // namespace zel
