// "zelcli header WELLDIR": every field of the header and its extension as JSON; with
// "--set FIELD=VALUE ..." the fields are changed first, all or none, and both files written.
#pragma once

#include "platform/CommandLine.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Status.h"
#include "wellstore/WellHeader.h"

namespace zel {

// The header and extension as JSON, the fields named as the header's field list names them.
std::string headerJson(const WellHeader& header, const HeaderExtension& extension);

int runHeaderCommand(const std::filesystem::path& programDir, const ParsedArgs& args);

} // namespace zel
