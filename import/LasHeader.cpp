/*
 * Answers questions about a scanned LAS header: which data sets to offer and which one by default,
 * the depth units, the set labels and the text shown for a set. It reads a header by running
 * LasScanner to the end, and it splits data lines into fields. Space-delimited lines split on
 * blanks, tabs and list commas; each field is flagged when its shape needs another look by
 * splitRunOnField or parseCommaDecimal. Tab- and comma-delimited lines split on the delimiter
 * alone, and quotes keep their text whole.
 */
#include "import/LasHeader.h"

#include <algorithm>
#include <cctype>

#include "import/LasScanner.h"
#include "import/LasSections.h"
#include "session/numbers/NumberParsing.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// What one blank-delimited data value holds, gathered character by character.
struct ValueShape {
    int points = 0;
    int commas = 0;
    bool commaBetweenDigits = false;
    bool signAfterDigit = false;

    // start bounds the look-back, so a sign or comma at the first character of a piece never
    // counts as between digits. commaBetweenDigits is overwritten at each comma, while
    // signAfterDigit stays set once seen.
    void add(std::string_view text, std::size_t start, std::size_t i) {
        const char k = text[i];
        if (k == '.') {
            ++points;
        } else if (k == '-') {
            signAfterDigit |=
                i > start && isDigit(text[i - 1]) && i + 1 < text.size() && isDigit(text[i + 1]);
        } else if (k == ',') {
            ++commas;
            commaBetweenDigits =
                i > start && isDigit(text[i - 1]) && i + 1 < text.size() && isDigit(text[i + 1]);
        }
    }
    // Exactly one comma between digits and no point, as in "12,5".
    bool decimalComma() const { return commas == 1 && commaBetweenDigits && points == 0; }
    // Flags a decimal comma, several points ("1.2.3") or a minus between digits ("12-5", two
    // values run together).
    bool odd() const { return decimalComma() || points > 1 || signAfterDigit; }
};

bool oneOf(const std::string& s, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return s == w; });
}

} // namespace

// A unit, when present, decides alone: a curve 0 named DEPT with unit "S" is not a depth index.
// The name is consulted only when the unit is blank.
bool LasDataSet::depthIndexed() const {
    if (curves.empty())
        return false;
    const std::string unit = upperAscii(trimLasBlanks(curves[0].unit));
    if (!unit.empty())
        return oneOf(unit, {"M", "F", "FT", "FEET", "FOOT", "METER", "METERS", "METRE", "METRES"});
    return oneOf(upperAscii(curves[0].mnemonic), {"DEPT", "DEPTH", "MD"});
}

// Preference order: depth-indexed sets with data, else any set with data, else just the first set
// that has curves and is not refused for too many, even without data; empty when none qualifies.
std::vector<std::size_t> LasHeader::offered() const {
    std::vector<std::size_t> withData, byDepth;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const LasDataSet& s = sets[i];
        if (s.curves.empty() || s.tooManyCurves || !s.hasData())
            continue;
        withData.push_back(i);
        if (s.depthIndexed())
            byDepth.push_back(i);
    }
    if (!byDepth.empty())
        return byDepth;
    if (!withData.empty())
        return withData;
    for (std::size_t i = 0; i < sets.size(); ++i)
        if (!sets[i].curves.empty() && !sets[i].tooManyCurves)
            return {i};
    return {};
}

// Among the offered sets, one keyed "LOG" wins; otherwise the first offered one is used, or
// kNoLasSet when none is offered.
std::size_t LasHeader::defaultSet() const {
    std::vector<std::size_t> o = offered();
    for (std::size_t i : o)
        if (sets[i].key == "LOG")
            return i;
    return o.empty() ? kNoLasSet : o.front();
}

// Only the first curve falls back to the header's start unit when its own unit is blank; .at()
// throws on a bad index.
std::string LasHeader::depthUnit(std::size_t set, std::size_t curve) const {
    const std::string own(trimLasBlanks(sets.at(set).curves.at(curve).unit));
    if (!own.empty() || curve != 0)
        return own;
    return std::string(trimLasBlanks(startUnit));
}

// Sets sharing a name, compared without case, are numbered from the second on: "Log" then "LOG"
// give "Log" and "LOG (2)".
std::string LasHeader::label(std::size_t set) const {
    const std::string name = upperAscii(sets[set].name);
    int same = 1;
    for (std::size_t i = 0; i < set; ++i)
        same += upperAscii(sets[i].name) == name ? 1 : 0;
    return sets[set].name + (same > 1 ? " (" + std::to_string(same) + ")" : std::string());
}

// The set's title is shown only when more than one set is offered, where it tells them apart.
std::string LasHeader::text1(std::size_t set) const {
    const LasDataSet& s = sets[set];
    std::string t = s.null.line.empty() ? std::string() : s.null.line + "\r\n";
    if (offered().size() > 1)
        t += s.title + "\r\n";
    return t + s.curveLines;
}

Status ReadLASHeader(LineReader& in, LasHeader& out, Diagnostics* diag) {
    LasScanner scan(in, diag);
    // Drives the scanner through every data section. The header is moved out even when the scan
    // failed, and the caller gets the scanner's status.
    while (scan.nextDataSection()) {
    }
    out = std::move(scan.header());
    return scan.status();
}

Status ReadLASHeaderFile(const std::filesystem::path& file, LasHeader& out, Diagnostics* diag) {
    FileSource src(currentFileSystem(), file);
    if (!src.isOpen())
        return Status::ioError("Cannot open " + file.string());
    LineReader in(src);
    return ReadLASHeader(in, out, diag);
}

void splitLasFields(std::string_view line, LasDelimiter delimiter, std::vector<LasField>& out) {
    const std::size_t n = line.size();
    std::size_t i = 0;
    if (delimiter == LasDelimiter::Space) {
        while (i < n) {
            char c = line[i];
            // Blanks, tabs and stray commas between fields are skipped. An unclosed quote takes
            // the rest of the line.
            if (c == ' ' || c == '\t' || c == ',') {
                ++i;
                continue;
            }
            if (c == '"' || c == '\'') {
                std::size_t close = line.find(c, i + 1);
                if (close == std::string_view::npos)
                    close = n;
                out.push_back({line.substr(i + 1, close - i - 1), true});
                i = close + 1;
                continue;
            }
            // One pass over the value notes what splitRunOnField() has to look at again; plain
            // numbers, the bulk of every file, are taken as they are.
            const std::size_t start = i;
            int points = 0;
            bool minus = false, comma = false;
            // Only blanks and tabs end a value here; commas stay inside it and are sorted out
            // below.
            for (; i < n; ++i) {
                const char k = line[i];
                if (k == ' ' || k == '\t')
                    break;
                points += k == '.';
                minus |= k == '-';
                comma |= k == ',';
            }
            const std::string_view value = line.substr(start, i - start);
            // Fast path: no comma, at most one point, and a minus only in first place. "-12.5"
            // takes it; "1e-5" goes to the shape check, which does not flag it, because 'e' is not
            // a digit.
            if (!comma && points < 2 && (!minus || value.find('-', 1) == std::string_view::npos)) {
                out.push_back({value, false, false}); // a plain number or word
                continue;
            }
            ValueShape shape;
            for (std::size_t k = 0; k < value.size(); ++k)
                shape.add(value, 0, k);
            if (shape.commas == 0 || shape.decimalComma()) {
                out.push_back({value, false, shape.odd()});
                continue;
            }
            // A list: every comma separates.
            std::size_t from = 0;
            while (from <= value.size()) {
                std::size_t to = std::min(value.find(',', from), value.size());
                if (to > from) {
                    ValueShape piece;
                    for (std::size_t k = from; k < to; ++k)
                        piece.add(value, from, k);
                    out.push_back({value.substr(from, to - from), false, piece.odd()});
                }
                from = to + 1;
            }
        }
        return;
    }
    // Blanks before each field are skipped, and tabs too when the delimiter is a comma.
    const char d = delimiter == LasDelimiter::Tab ? '\t' : ',';
    // Fields already in out belong to earlier lines; first keeps the end trimming below off them.
    const std::size_t first = out.size();
    while (i <= n) {
        while (i < n && (line[i] == ' ' || (line[i] == '\t' && d != '\t')))
            ++i;
        LasField f;
        if (i < n && (line[i] == '"' || line[i] == '\'')) {
            std::size_t close = line.find(line[i], i + 1);
            if (close == std::string_view::npos)
                close = n;
            f = {line.substr(i + 1, close - i - 1), true};
            i = close == n ? n : close + 1;
            while (i < n && line[i] != d)
                ++i; // text after the closing quote is ignored
        } else {
            std::size_t start = i;
            while (i < n && line[i] != d)
                ++i;
            f = {trimLasBlanks(line.substr(start, i - start)), false};
        }
        out.push_back(f);
        if (i >= n)
            break;
        ++i; // the delimiter
        // A trailing delimiter adds an empty field, which the trimming below removes again; empty
        // fields inside the row ("1,,3") are kept.
        if (i == n) {
            out.push_back({});
            break;
        }
    }
    // Drop empty values at both ends (rows that begin or end with a delimiter).
    while (out.size() > first && !out.back().quoted && out.back().text.empty())
        out.pop_back();
    std::size_t lead = first;
    while (lead < out.size() && !out[lead].quoted && out[lead].text.empty())
        ++lead;
    if (lead > first)
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(first),
                  out.begin() + static_cast<std::ptrdiff_t>(lead));
}

// Splits at each minus between digits, and the minus goes with the next value: "12.5-3.2" gives
// "12.5" and "-3.2", while "1.5e-3" stays whole.
void splitRunOnField(std::string_view field, std::vector<std::string_view>& out) {
    auto part = [&out](std::string_view p) {
        if (p.empty())
            return;
        const std::size_t point = p.find('.');
        const bool twoPoints =
            point != std::string_view::npos && p.find('.', point + 1) != std::string_view::npos;
        out.push_back(p);
        if (twoPoints)
            out.push_back(p);
    };
    std::size_t start = 0;
    for (std::size_t i = 1; i < field.size(); ++i) {
        const char c = field[i];
        // A minus sign between digits starts the next value; one after an exponent letter does not.
        if (c == '-' && isDigit(field[i - 1]) && i + 1 < field.size() && isDigit(field[i + 1])) {
            part(field.substr(start, i - start));
            start = i;
        }
    }
    part(field.substr(start));
}

// Accepts only one comma with a digit on each side and no point anywhere: "12,5" gives 12.5, while
// "1,234,5" and "12,5." are refused. Fields of 64 or more characters are refused because they do
// not fit the buffer. The comma is replaced by a point before parseNumber reads the field.
bool parseCommaDecimal(std::string_view field, double& out) {
    const std::size_t comma = field.find(',');
    if (comma == std::string_view::npos || comma == 0 || comma + 1 >= field.size() ||
        field.find_first_of(".,", comma + 1) != std::string_view::npos ||
        field.find('.') != std::string_view::npos || !isDigit(field[comma - 1]) || !isDigit(field[comma + 1]))
        return false;
    char buf[64];
    if (field.size() >= sizeof buf)
        return false;
    field.copy(buf, field.size());
    buf[comma] = '.';
    return parseNumber(std::string_view(buf, field.size()), out);
}

} // namespace zel
