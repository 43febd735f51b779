// Folders only this user can use, for what another local user must neither read nor plant (the
// profile a batch LibreOffice starts with holds macro settings and start-up events it runs).
#pragma once

#include <filesystem>
#include <string>

#include "platform/Status.h"

namespace zel {

// Creates the folder with mode 0700 when it is missing. An existing one is accepted only when it
// is a folder itself (not a link), owned by this user and closed to everybody else; otherwise it is
// refused with a message naming it and what is wrong, and left as it is.
Status ensurePrivateFolder(const std::filesystem::path& dir);

// Creates a new folder of mode 0700 in `parent` whose name is `prefix` and six characters nobody
// can guess.
Status makeFreshPrivateFolder(const std::filesystem::path& parent, const std::string& prefix,
                              std::filesystem::path& out);

} // namespace zel
