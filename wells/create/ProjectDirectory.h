// Project directories: creating one from a typed name, and finding a well folder's children
// whatever the case of their names.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/UserGateway.h"

namespace zel {

// The child of dir whose name equals `name` without regard to case (wells moved from
// case-insensitive file systems mix spellings); dir / name when there is none.
std::filesystem::path childIgnoringCase(const std::filesystem::path& dir, std::string_view name);

// "Create a project directory": asks for the name, refuses a name with "." ("Directory cannot
// contain a '.'"), creates the upper-cased name in `current` unless a directory of that name
// exists, and returns the directory to make current. Nothing when the user cancels, the name is
// empty or is not a plain name (a path separator), or the directory cannot be created.
std::optional<std::filesystem::path> createProjectDirectory(const std::filesystem::path& current,
                                                            UserGateway& gateway);

} // namespace zel
