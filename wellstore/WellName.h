// The one rule for the name of a well folder that the program makes: creating a well, Save As
// and restoring a backup all apply it, so that every well the program makes can be backed up
// and restored again under the same name.
#pragma once

#include <array>
#include <string_view>

#include "platform/Status.h"

namespace zel {

// The folders the program keeps in its own directory beside the wells it restores and saves
// there. A well never takes one of these names, in any case.
inline constexpr std::array<const char*, 4> kProgramFolders = {"Blanks", "send", "recv", "ClientLogos"};

// Refuses a well name that is empty, holds a "." (file names of a well are its name followed by
// the first "."), a path separator or a drive colon, or is the name of one of kProgramFolders
// compared without regard to case. The message quotes the name and says why.
Status checkWellName(std::string_view name);

} // namespace zel
