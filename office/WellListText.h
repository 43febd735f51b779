// The wells of the office server as the command line lists them: a table for people, JSON for
// programs.
#pragma once

#include <string>
#include <vector>

#include "office/OfficeStore.h"

namespace zel::office {

std::string wellsTable(const std::vector<WellListing>& wells);
// The table's cells: the column heads, then one row a well.
std::vector<std::vector<std::string>> wellsTableCells(const std::vector<WellListing>& wells);
std::string wellsJson(const std::vector<WellListing>& wells);

} // namespace zel::office
