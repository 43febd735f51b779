// Writing the well header (2859 bytes) and its extension (header path + "V2", 13100 bytes).
#pragma once

#include <filesystem>

#include "platform/Status.h"
#include "wellstore/WellHeader.h"

namespace zel {

// Writes both files, each atomically. When the extension cannot be written, the header file is put
// back as it was, so that the pair holds the old header or the new one, not half of each.
Status writeHeaderFiles(const std::filesystem::path& headerPath, const WellHeader& header,
                        const HeaderExtension& extension);

} // namespace zel
