// zelcli print WELLDIR --out FILE.pdf [--printer NAME] [options]: prints the well as the print
// dialog does with the same choices, into a PDF file, and with --printer hands that file to a
// queue of the print server. Exit status 0 when every chosen part was printed.
#pragma once

#include "platform/CommandLine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

int runPrintCommand(const std::filesystem::path& programDir, const ParsedArgs& args);

} // namespace zel
