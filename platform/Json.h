// A minimal JSON writer: strings and numbers, for the command-line tool's reports and the
// commands to the spreadsheet helper.
#pragma once

#include <string>
#include <string_view>

namespace zel::json {

std::string quote(std::string_view utf8);
std::string number(double v);

} // namespace zel::json
