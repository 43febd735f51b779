/*
 * Parses map text, one setting per line, into a WitsMap, and writes a map back as text. Every bad
 * line is collected with its line number, and all are reported together. out is changed only when
 * no line failed. Codes are checked by the WITS line parser, and extensions are compared without
 * regard to case. defaultWitsMap gives the bit-depth code and seven curves.
 */
#include "wits/WitsMap.h"

#include "wellstore/FileIO.h"
#include "wellstore/WellRules.h"
#include "wits/WitsCodes.h"
#include "wits/WitsLine.h"

namespace zel {
namespace {

bool isBlank(char c) {
    // '\r' counts as a blank, so files with CRLF line ends parse.
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Four digits naming a record and an item, neither 00.
bool parseCode(std::string_view s, std::uint16_t& out) {
    // Exactly four characters are required, because the line parser would otherwise trim blanks or
    // accept a longer number after the code.
    if (s.size() != 4)
        return false;
    std::string line(s);
    line += "0"; // a value, so that the line parser checks the code alone
    WitsReading r;
    if (parseWitsLine(line, r) != WitsLineKind::Reading)
        return false;
    out = r.code;
    return true;
}

// Splits on blanks, dropping empty pieces.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i]))
            ++i;
        std::size_t start = i;
        while (i < s.size() && !isBlank(s[i]))
            ++i;
        if (i > start)
            out.push_back(s.substr(start, i - start));
    }
    return out;
}

std::string codeText(std::uint16_t code) {
    char c[4];
    formatWitsCode(code, c);
    return std::string(c, 4);
}

} // namespace

// Last, and any value not listed, gives "last".
std::string_view combineName(Combine c) {
    switch (c) {
    case Combine::Max:
        return "max";
    case Combine::Mean:
        return "mean";
    case Combine::Last:
        break;
    }
    return "last";
}

const CurveFeed* WitsMap::find(std::uint16_t code) const {
    for (const CurveFeed& c : curves)
        if (c.code == code)
            return &c;
    return nullptr;
}

const CurveFeed* WitsMap::findExtension(std::string_view extension) const {
    // Compares ignoring ASCII case, so ".gas" finds ".GAS".
    for (const CurveFeed& c : curves)
        if (equalNoCaseAscii(c.extension, extension))
            return &c;
    return nullptr;
}

WitsMap defaultWitsMap() {
    WitsMap m;
    m.depthCode = kWitsBitDepth;
    m.curves = {
        {kWitsRop, ".ROP", Combine::Mean},    {kWitsGas, ".GAS", Combine::Max},
        {kWitsMethane, ".C1", Combine::Max},  {kWitsEthane, ".C2", Combine::Max},
        {kWitsPropane, ".C3", Combine::Max},  {kWitsNButane, ".C4", Combine::Max},
        {kWitsNPentane, ".C5", Combine::Max},
    };
    return m;
}

Status parseWitsMap(std::string_view text, const std::string& source, WitsMap& out) {
    WitsMap map;
    // depthCode and overwrite keep a default WitsMap's values when the text does not set them,
    // while the curves start empty.
    map.curves.clear();
    std::vector<std::string> errors;
    bool depthSeen = false, overwriteSeen = false;
    long depthLine = 0;
    long number = 0;
    std::size_t pos = 0;
    // Using <= reads a last line that has no newline. Text ending in a newline yields one more
    // empty line, which is skipped.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++number;
        const std::string at = "line " + std::to_string(number) + ": ";
        // A '#' starts a comment anywhere on the line.
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        line = trim(line);
        if (line.empty())
            continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            errors.push_back(at + "\"" + std::string(line) +
                             "\" is not depth=CODE, CODE=.EXT [last|max|mean] or overwrite=yes|no");
            continue;
        }
        // The key is uppercased, so "depth" and "Depth" both match.
        const std::string key = upperAscii(trim(line.substr(0, eq)));
        const std::string_view value = trim(line.substr(eq + 1));
        if (key == "DEPTH") {
            std::uint16_t code = 0;
            if (!parseCode(value, code))
                errors.push_back(at + "the depth code \"" + std::string(value) +
                                 "\" is not four digits of a record and an item");
            else if (depthSeen)
                errors.push_back(at + "the depth code is named a second time (first on line " +
                                 std::to_string(depthLine) + ")");
            else
                map.depthCode = code;
            // The depth counts as seen even when its code was invalid, and depthLine keeps the
            // first depth line's number for the duplicate message.
            depthSeen = true;
            depthLine = depthLine ? depthLine : number;
        } else if (key == "OVERWRITE") {
            const std::string v = upperAscii(value);
            if (v != "YES" && v != "NO")
                errors.push_back(at + "overwrite takes yes or no, not \"" + std::string(value) + "\"");
            else if (overwriteSeen)
                errors.push_back(at + "overwrite is set a second time");
            else
                map.overwrite = v == "YES";
            overwriteSeen = true;
        } else {
            std::uint16_t code = 0;
            if (!parseCode(key, code)) {
                errors.push_back(at + "\"" + key +
                                 "\" is neither depth, overwrite nor four digits of a record and an item");
                continue;
            }
            const std::vector<std::string_view> w = words(value);
            // An extension needs a leading dot and at least one more character.
            if (w.empty() || w[0].size() < 2 || w[0][0] != '.') {
                errors.push_back(at + "code " + key + " needs a curve extension such as .GAS after the =");
                continue;
            }
            // The combination is last unless a second word names another.
            CurveFeed feed{code, std::string(w[0]), Combine::Last};
            if (w.size() >= 2) {
                const std::string how = upperAscii(w[1]);
                if (how == "MAX")
                    feed.combine = Combine::Max;
                else if (how == "MEAN")
                    feed.combine = Combine::Mean;
                else if (how != "LAST") {
                    errors.push_back(at + "\"" + std::string(w[1]) + "\" is not last, max or mean");
                    continue;
                }
            }
            if (w.size() > 2) {
                errors.push_back(at + "\"" + std::string(w[2]) + "\" follows the combination; nothing may");
                continue;
            }
            // Each code may feed only one curve, and each extension may be fed by only one code.
            if (map.find(code)) {
                errors.push_back(at + "code " + key + " already feeds " + map.find(code)->extension);
                continue;
            }
            if (const CurveFeed* other = map.findExtension(feed.extension)) {
                errors.push_back(at + feed.extension + " is already fed by code " + codeText(other->code));
                continue;
            }
            map.curves.push_back(std::move(feed));
        }
    }
    // Checked after all lines, since the depth line may come after the curve lines.
    if (const CurveFeed* clash = map.find(map.depthCode))
        errors.push_back("code " + codeText(map.depthCode) + " is the depth and cannot also feed " +
                         clash->extension);
    if (!errors.empty()) {
        // The message starts with the source and puts each error on its own indented line.
        std::string message = source + ":";
        for (const std::string& e : errors)
            message += "\n  " + e;
        return Status::invalidArgument(message);
    }
    out = std::move(map);
    return Status::success();
}

Status readWitsMapFile(const std::filesystem::path& file, WitsMap& out) {
    Bytes b;
    if (Status s = fileio::readWhole(file, b); !s)
        return s.isNotFound() ? Status::notFound("The map file " + file.string() + " does not exist") : s;
    return parseWitsMap(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()), file.string(),
                        out);
}

// Writes the depth, then each curve in map order with its combination, then overwrite, all in the
// syntax parseWitsMap reads. Codes are zero-padded, so 108 is written as "0108".
std::string formatWitsMap(const WitsMap& map) {
    std::string out = "depth=" + codeText(map.depthCode) + "\n";
    for (const CurveFeed& c : map.curves)
        out += codeText(c.code) + "=" + c.extension + " " + std::string(combineName(c.combine)) + "\n";
    out += std::string("overwrite=") + (map.overwrite ? "yes" : "no") + "\n";
    return out;
}

} // namespace zel
