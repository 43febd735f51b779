// The program directory: installation files (pictures, dictionary, lists, templates) and the
// folders "send" and "recv". By default the directory of the executable; --home DIR points elsewhere.
// Each program resolves it once at start and passes it on; nothing holds it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zel {

// Removes "--home DIR" from args when present and returns the program directory: DIR made
// absolute, else the directory of the running executable.
std::filesystem::path resolveProgramDir(std::vector<std::string>& args, const char* argv0);

// Creates "send" and "recv" in the program directory when they do not exist; errors are ignored.
void createTransferFolders(const std::filesystem::path& programDir);

} // namespace zel
