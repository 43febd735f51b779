// The pieces of a LAS file's structure: what a "~" section title says, the fields of a header
// line and the value format of a curve.
#pragma once

#include <string>
#include <string_view>

namespace zel {

// A line or field without the blanks and tabs at either end.
std::string_view trimLasBlanks(std::string_view s);

enum class LasSectionKind { Version, Definition, Data, Other };

// What a section title says. Data sets are known by a key: the upper-cased name without
// "_Definition" or "_Data", where the LAS 2.0 curve section (~C...) and its data (~A...) share
// the key "LOG" with LAS 3.0's ~Log_Definition and ~Log_Data.
struct LasSectionTitle {
    LasSectionKind kind = LasSectionKind::Other;
    // A definition's own key, or the key of the definition a data section belongs to.
    std::string key;
    // A definition's name as written, without "~" and "_Definition" ("Drilling", "CURVE").
    std::string name;
    // A data section whose definition is named after "|" ("~Core[1] | Core_Definition").
    bool associated = false;
};

// title: a trimmed line that starts with "~".
LasSectionTitle classifyLasSection(std::string_view title);

// "MNEM.UNIT  value : description"; the unit runs from the first "." to the first blank. A line
// without "." (or with ":" before it) has a mnemonic and a description only.
struct LasHeaderLine {
    std::string_view mnemonic, unit, value, description;
};
LasHeaderLine parseLasHeaderLine(std::string_view line);

// Whether a curve's description declares a column of texts: only string formats ("{S}",
// "{AS}") and date or time formats ("{DD/MM/YYYY}", "{hh:mm:ss}") do. Float, exponent and integer
// formats with or without widths ("{F}", "{E}", "{I}", "{F10.4}"), array formats ("{AF;...}",
// "{AF10.4}", "{A:0}") and descriptions without a format are numbers.
bool lasTextFormat(std::string_view description);

} // namespace zel
