#include "import/LasHeader.h"

#include <algorithm>
#include <cctype>

#include "import/LasScanner.h"
#include "import/LasSections.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

bool oneOf(const std::string& s, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return s == w; });
}

} // namespace

bool LasDataSet::depthIndexed() const {
    if (curves.empty())
        return false;
    const std::string unit = upperAscii(trimLasBlanks(curves[0].unit));
    if (!unit.empty())
        return oneOf(unit, {"M", "F", "FT", "FEET", "FOOT", "METER", "METERS", "METRE", "METRES"});
    return oneOf(upperAscii(curves[0].mnemonic), {"DEPT", "DEPTH", "MD"});
}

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

std::size_t LasHeader::defaultSet() const {
    std::vector<std::size_t> o = offered();
    for (std::size_t i : o)
        if (sets[i].key == "LOG")
            return i;
    return o.empty() ? kNoLasSet : o.front();
}

std::string LasHeader::label(std::size_t set) const {
    const std::string name = upperAscii(sets[set].name);
    int same = 1;
    for (std::size_t i = 0; i < set; ++i)
        same += upperAscii(sets[i].name) == name ? 1 : 0;
    return sets[set].name + (same > 1 ? " (" + std::to_string(same) + ")" : std::string());
}

std::string LasHeader::text1(std::size_t set) const {
    const LasDataSet& s = sets[set];
    std::string t = s.null.line.empty() ? std::string() : s.null.line + "\r\n";
    if (offered().size() > 1)
        t += s.title + "\r\n";
    return t + s.curveLines;
}

Status ReadLASHeader(LineReader& in, LasHeader& out, Diagnostics* diag) {
    LasScanner scan(in, diag);
    while (scan.nextDataSection()) {
    }
    out = std::move(scan.header());
    return scan.status();
}

Status ReadLASHeaderFile(const std::filesystem::path& file, LasHeader& out, Diagnostics* diag) {
    FileSource src(file);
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
            std::size_t start = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != ',')
                ++i;
            out.push_back({line.substr(start, i - start), false});
        }
        return;
    }
    const char d = delimiter == LasDelimiter::Tab ? '\t' : ',';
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

} // namespace zel
