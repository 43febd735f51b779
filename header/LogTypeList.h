// The logging companies' log-type lists: text files in the program directory, one log type a line
// as two comma-separated, double-quoted fields (abbreviation, description).
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Status.h"

namespace zel {

// The companies of the run's company list, in order.
extern const std::array<const char*, 6> kLoggingCompanies;

// The list file of a company, compared without regard to case and blanks ("Baker Atlas" is
// "baker.txt"); empty for "Other" and for any typed name.
std::string logTypeFileFor(std::string_view company);

struct LogType {
    std::string abbreviation; // ANSI
    std::string description;
    bool ticked = false;
    bool operator==(const LogType&) const = default;
};

// The lines of a list file; blank lines are passed over, a line without a comma is an abbreviation
// without description. Windows-1252 text; lines in UTF-8 are converted.
std::vector<LogType> parseLogTypes(std::string_view text);
Status readLogTypes(const std::filesystem::path& file, std::vector<LogType>& out);

// Appends "ABBR","DESCRIPTION" as a line of the file, rewriting it atomically.
Status appendLogType(const std::filesystem::path& file, const LogType& type);

// Ticks every entry whose abbreviation occurs anywhere in the log suite text.
void tickFromLogSuite(std::vector<LogType>& types, std::string_view logSuite);

// The log suite of the ticked entries: their abbreviations in list order joined by "-".
std::string logSuiteOf(const std::vector<LogType>& types);

// A list entry as the check list shows it: abbreviation, two blanks, description.
std::string logTypeRow(const LogType& type);

} // namespace zel
