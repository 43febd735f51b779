// The logo pictures of the printed header in the program's folder: the three built-in logos and
// the client logos of the folder "ClientLogos" (its name matched without regard to case).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zel::print {

// The entries of the logo list, in order.
std::vector<std::string> logoListEntries();
// The entries of the client-logo list: "Not Listed", then the name of every "*.bmp" file of the
// client-logo folder (sorted by name, so that the list is the same on every machine).
std::vector<std::string> clientLogoListEntries(const std::filesystem::path& programDir);

// The client-logo folder of the program folder, whatever the case of its name.
std::optional<std::filesystem::path> clientLogoFolder(const std::filesystem::path& programDir);
// A client logo by the text of the list, trimmed; nothing when no such file exists.
std::optional<std::filesystem::path> clientLogoFile(const std::filesystem::path& programDir,
                                                    const std::string& listText);

// The logo at the header's top left by the text of the logo list: "orsalogo.bmp" for
// "ORSA logo" and for anything unknown, "BENTA.bmp", "kelda.bmp"; nothing when the file is missing.
std::string logoFileName(const std::string& listText);
std::optional<std::filesystem::path> logoFile(const std::filesystem::path& programDir,
                                              const std::string& listText);

} // namespace zel::print
