/*
 * Sorts LAS section titles into version, definition, data and other kinds, each with a key that
 * links a data section to its definition. It also splits a header line into mnemonic, unit, value
 * and description at its first dot and the colon after it. It reads the format in braces of a
 * curve's description to tell text and date curves from numbers. Names are compared without case
 * by upper-casing them.
 */
#include "import/LasSections.h"
#include "wellstore/WellRules.h"

#include <cctype>

namespace zel {
namespace {

char up(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Removes the first occurrence of an upper-case part from a text, comparing without case.
std::string without(std::string_view text, std::string_view part) {
    std::size_t at = upperAscii(text).find(part);
    if (at == std::string::npos)
        return std::string(text);
    return std::string(text.substr(0, at)) + std::string(text.substr(at + part.size()));
}

// The key of a definition or data section name: upper case, "_DEFINITION" and "_DATA" removed
// ("Phase_Definition_RMDATA" and "Phase_data_RMDATA" both give "PHASE_RMDATA"); the LAS 2.0
// names of the log's curves and data give "LOG".
std::string keyOf(std::string_view name) {
    std::string k = upperAscii(without(without(name, "_DEFINITION"), "_DATA"));
    // For example, "~Curve" and "~A" both give LOG, so the LAS 2.0 data finds its curves.
    if (k == "CURVE" || k == "C" || k == "ASCII" || k == "A")
        return "LOG";
    return k;
}

} // namespace

std::string_view trimLasBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

LasSectionTitle classifyLasSection(std::string_view title) {
    LasSectionTitle t;
    // Callers pass titles that begin with "~"; an empty title would make substr throw.
    std::string_view rest = title.substr(1); // after "~"
    std::size_t wordEnd = rest.find_first_of(" \t|");
    std::string_view word = rest.substr(0, wordEnd);
    const std::string w = upperAscii(word);
    const bool definition = w.find("_DEFINITION") != std::string::npos;
    const bool parameter = w.find("_PARAMETER") != std::string::npos;

    // A bar names the definition a data section belongs to: "~Core_Data | Core_Definition" gives
    // the key CORE, marked as associated.
    std::size_t bar = rest.find('|');
    std::string_view association;
    if (bar != std::string_view::npos) {
        association = trimLasBlanks(rest.substr(bar + 1));
        association = association.substr(0, association.find_first_of(" \t"));
    }
    // A bar after a definition or parameter title does not make it data.
    if (!association.empty() && !definition && !parameter) {
        t.kind = LasSectionKind::Data;
        t.key = keyOf(association);
        t.associated = true;
    } else if (definition) {
        t.kind = LasSectionKind::Definition;
        t.name = without(word, "_DEFINITION");
        t.key = keyOf(word);
    } else if (parameter) {
        t.kind = LasSectionKind::Other;
    } else if (w.find("_DATA") != std::string::npos) {
        t.kind = LasSectionKind::Data;
        t.key = keyOf(word);
    } else if (w.empty() || w[0] == 'A' || !std::isalpha(static_cast<unsigned char>(w[0]))) {
        t.kind = LasSectionKind::Data; // ~A, ~ASCII and titles without a section letter
        t.key = "LOG";
    } else if (w[0] == 'C') {
        t.kind = LasSectionKind::Definition;
        t.name = std::string(word);
        t.key = "LOG";
    } else {
        // Any other leading letter, such as W, P or O, is kept as Other.
        t.kind = w[0] == 'V' ? LasSectionKind::Version : LasSectionKind::Other;
    }
    return t;
}

LasHeaderLine parseLasHeaderLine(std::string_view line) {
    LasHeaderLine h;
    std::size_t dot = line.find('.');
    std::size_t colon = line.find(':', dot == std::string_view::npos ? 0 : dot);
    // When the colon comes before the first dot, as in "DEPT : depth in ft.", the line has no unit
    // or value: the dot belongs to the description.
    if (dot == std::string_view::npos || (colon != std::string_view::npos && colon < dot)) {
        colon = line.find(':');
        h.mnemonic = trimLasBlanks(line.substr(0, colon));
        if (colon != std::string_view::npos)
            h.description = trimLasBlanks(line.substr(colon + 1));
        return h;
    }
    h.mnemonic = trimLasBlanks(line.substr(0, dot));
    std::size_t end = colon == std::string_view::npos ? line.size() : colon;
    std::size_t u = dot + 1;
    // The unit runs from the dot to the first blank, so "DEPT.M  100.0 : Depth" gives unit M,
    // value 100.0 and description Depth, and "DEPT. 100.0" gives an empty unit.
    while (u < end && line[u] != ' ' && line[u] != '\t')
        ++u;
    h.unit = line.substr(dot + 1, u - dot - 1);
    h.value = trimLasBlanks(line.substr(u, end - u));
    if (colon != std::string_view::npos)
        h.description = trimLasBlanks(line.substr(colon + 1));
    return h;
}

bool lasTextFormat(std::string_view description) {
    // The last brace pair counts: "{S}" and "{AS10}" are texts, "{F10.4}" is not, and
    // "{DD/MM/YYYY}" is a date.
    std::size_t open = description.rfind('{');
    if (open == std::string_view::npos)
        return false;
    std::string_view f = description.substr(open + 1);
    f = trimLasBlanks(f.substr(0, f.find('}')));
    if (f.empty())
        return false;
    std::string_view element = f;
    if (up(element[0]) == 'A' && element.size() > 1 && std::isalpha(static_cast<unsigned char>(element[1])))
        element.remove_prefix(1); // an array: its elements' format counts
    const char first = up(element[0]);
    if (first == 'S')
        return true;
    if (first == 'F' || first == 'E' || first == 'I' || first == 'A')
        return false;
    // Dates and times are written with the letters D, M, Y, h, m, s and separators.
    bool letter = false;
    for (char c : f) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            if (std::string_view("DMYHSdmyhs").find(c) == std::string_view::npos)
                return false;
            letter = true;
        } else if (std::string_view("/-:;., ").find(c) == std::string_view::npos) {
            return false;
        }
    }
    // At least one date letter is needed, so "{/}" or "{--}" is not a date.
    return letter;
}

} // namespace zel
