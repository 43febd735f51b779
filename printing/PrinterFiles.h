// The printer choices kept in the program's folder: "DefaultPrinter.txt" with the device name of
// the printer chosen with "Set", and one settings file per printer with its stored settings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Status.h"

namespace zel::print {

inline constexpr const char* kDefaultPrinterFile = "DefaultPrinter.txt";

// The first line of "DefaultPrinter.txt" (UTF-8), or nothing when the file is missing.
std::optional<std::string> readDefaultPrinter(const std::filesystem::path& programDir);
// Rewrites the file with the name as its only line (ANSI, ended by CR LF).
Status writeDefaultPrinter(const std::filesystem::path& programDir, const std::string& deviceName);

// The settings file of a printer: its device name with every "\" and "/" turned into "_", and
// ".DocSettings" (a network printer "\\srv\lab" keeps its settings in "__srv_lab.DocSettings").
std::string settingsFileName(const std::string& deviceName);
// The stored settings of a printer, or nothing when it has none.
std::optional<std::string> readPrinterSettings(const std::filesystem::path& programDir,
                                               const std::string& deviceName);
Status writePrinterSettings(const std::filesystem::path& programDir, const std::string& deviceName,
                            const std::string& settings);

} // namespace zel::print
