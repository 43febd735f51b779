// Every field of the header and its extension by name, in file order, for the command line:
// "Company", "DlsLocation[1]", "Personnel[2].FromDate", "Cores[0].Formation", "AfeNumber", ...
// The reserved parts nobody sets or reads are left out.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Status.h"
#include "wellstore/WellHeader.h"

namespace zel {

struct HeaderField {
    enum class Kind { Text, Integer, Number };
    std::string name;
    bool inExtension = false;
    Kind kind = Kind::Text;
    std::size_t width = 0; // characters of a text field
    // The value as JSON shows it: a text trimmed of blanks and NULs (ANSI), or the number.
    std::function<std::string(const WellHeader&, const HeaderExtension&)> get;
    // Sets the value (UTF-8 for texts); refuses a value that does not fit, and a date that is not
    // one in its stored form (years up to latestYear). Empty for the fields that decide the well's
    // depth grid: changing them would not change the well's files with them.
    std::function<Status(WellHeader&, HeaderExtension&, std::string_view, int latestYear)> set;
};

const std::vector<HeaderField>& headerFields();
const HeaderField* findHeaderField(std::string_view name);

} // namespace zel
