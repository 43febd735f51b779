// The Geolog dump file of a well and of each of its cores: accessories, gas, lithology, rate of
// penetration and comment sets.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Status.h"
#include "wellstore/WellHeader.h"

namespace zel {

class AnsiTextWriter;

// Drops characters 0 to 12, writes a carriage return as " \n " and a double quote as "'' ", trims.
std::string GeologText(std::string_view text);

// Drops a leading bracketed depth prefix (characters of "[]0123456789.- "), keeps at most 512
// characters, then flattens as GeologText does apart from the quotes.
std::string StripLeadingMarks(std::string_view text);

// The rock type of a lithology code (0..38; 0 has an empty text); nothing outside the table.
std::optional<std::string> geologRockType(int lith);

class clsExportGeologASCII {
  public:
    std::string units;           // "meters" or "feet"
    std::string UWI;             // the header's Uwi as stored; cores carry it too
    std::filesystem::path Drive; // destination folder

    // Writes Drive/<data file name>.GASC for the well and then for each core. Each set goes
    // straight into the dump file, made from its own walk over the records: nothing is written to
    // the current directory, nothing of an earlier run is copied, and nothing held grows with the
    // length of the well. A log whose files fail validateWell is refused with its message before
    // anything is written.
    Status ExportWell(const std::string& dataPath);

  private:
    // The dump file of one data file (the well or a core) and its checked header.
    Status writeDump(AnsiTextWriter& out, const WellHeader& header, const std::string& dataPath,
                     float step) const;
};

} // namespace zel
