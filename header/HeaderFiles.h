// Writing the well header (2859 bytes) and its extension (header path + "V2", 13100 bytes).
#pragma once

#include <filesystem>

#include "platform/Status.h"
#include "wellstore/WellHeader.h"

namespace zel {

// Writes both files as one rewrite of the well's file set (the journal that crop and extend use):
// whatever fails and wherever the machine stops, the pair holds the old header or the new one once
// the well is next opened, never a new header beside an old extension. A failure after the
// journal counted is reported, and the new pair is completed at the next opening.
Status writeHeaderFiles(const std::filesystem::path& headerPath, const WellHeader& header,
                        const HeaderExtension& extension);

} // namespace zel
