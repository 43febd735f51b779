// Cutting a well folder into the parts the office database keeps (office/WellParts.h).
#pragma once

#include <filesystem>

#include "office/WellParts.h"
#include "platform/Status.h"

namespace zel::office {

// The key the office knows a well by: its unique well identifier (all 25 characters), or its
// location when it has none; empty when the header holds neither. UTF-8.
std::string wellKeyOf(const WellHeader& header);

// Reads every file and folder of the well folder through the current file layer and cuts them
// into parts with their digests; symbolic links are left out. The folder must hold a well that opens; a well
// without a UWI or location is refused, as the office could not tell it from others.
Status cutWellFolder(const std::filesystem::path& wellDir, WellParts& out);

} // namespace zel::office
