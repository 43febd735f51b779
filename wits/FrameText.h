// Writing WITS level 0 frames: "&&", one line per reading (four-digit code and value), "!!",
// every line ended by CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zel {

using WitsValues = std::vector<std::pair<std::uint16_t, double>>; // code, value

// Appends the frame; values are written as the shortest decimal that reads back as the same double.
void appendWitsFrame(std::string& out, const WitsValues& readings);

} // namespace zel
