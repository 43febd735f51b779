// The folder the folder chooser hands to its callers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zel {

// The path trimmed of blanks and without a trailing separator ("/" or "\"); a root stays a root.
std::string chooserPath(std::string_view path);

// The drive (mount point) of a path among the given ones: the longest that contains it.
std::string driveOf(std::string_view path, const std::vector<std::string>& drives);

} // namespace zel
