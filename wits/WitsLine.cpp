/*
 * Parses one WITS data line into a code and a value, and formats a code back as four digits.
 */
#include "wits/WitsLine.h"

#include <charconv>
#include <cmath>

namespace zel {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimBlanksOf(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The whole text is one finite decimal number. std::from_chars takes no "+" and would take
// "inf" and "nan", so the sign and the first character are checked here.
bool readNumber(std::string_view s, double& out) {
    std::string_view digits = s;
    // A leading '+' is removed from s itself because from_chars rejects it. A '-' stays in s for
    // from_chars and is skipped only in digits. For example, "+.5" is read as ".5".
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        digits = s;
    } else if (!s.empty() && s.front() == '-') {
        digits.remove_prefix(1);
    }
    // The first character after the sign must be a digit or a point, which rules out "inf", "nan"
    // and an empty value.
    if (digits.empty() || !(isDigit(digits.front()) || digits.front() == '.'))
        return false;
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // The whole text must be consumed, so "12abc" is not a number.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

} // namespace

WitsLineKind parseWitsLine(std::string_view line, WitsReading& out) {
    line = trimBlanksOf(line);
    // Blanks are trimmed first, so the code is the first four characters after them.
    if (line.size() < 4 || !isDigit(line[0]) || !isDigit(line[1]) || !isDigit(line[2]) || !isDigit(line[3]))
        return WitsLineKind::Garbled;
    const int record = (line[0] - '0') * 10 + (line[1] - '0');
    const int item = (line[2] - '0') * 10 + (line[3] - '0');
    // Record 00 or item 00 makes the line garbled. For example, "0008..." has record 0.
    if (record == 0 || item == 0)
        return WitsLineKind::Garbled;
    // "0108 2510.4" gives record 1, item 8 and code 108.
    out.code = static_cast<std::uint16_t>(record * 100 + item);
    out.value = 0;
    // A value that is not a number still gives a Reading, with isNumber false and value 0.
    out.isNumber = readNumber(trimBlanksOf(line.substr(4)), out.value);
    return WitsLineKind::Reading;
}

// Only the low four decimal digits are written, with zeros in front, so 1212 gives "1212".
void formatWitsCode(std::uint16_t code, char out[4]) {
    out[0] = static_cast<char>('0' + code / 1000 % 10);
    out[1] = static_cast<char>('0' + code / 100 % 10);
    out[2] = static_cast<char>('0' + code / 10 % 10);
    out[3] = static_cast<char>('0' + code % 10);
}

} // namespace zel
