// zelcli export: the export dialog's outputs without a window.
#pragma once

#include "platform/CommandLine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

// export WELLDIR --out OUTDIR [--synopsis] [--las 2.0|3.0 [--step 0..3] [--file NAME]]
//        [--curves 1,2,...] [--ppdm] [--geolog-asc] [--geolog-dat] [--sql] [--xml]
// Writes what the dialog writes for the same choices. A relative --file and the synopsis folder
// "records" are taken inside OUTDIR; LAS 3.0 without --step uses row 1 (half the depth step), as a
// click on "3.0" does. Without --curves every curve slot in use is exported.
int runExportCommand(const std::filesystem::path& programDir, const ParsedArgs& args);

} // namespace zel
