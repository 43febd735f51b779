#include "import/LasHeader.h"

#include <algorithm>
#include <cctype>

#include "import/NumberText.h"

namespace zel {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// "MNEM.UNIT  value : description"; the unit runs from the first "." to the first blank.
struct HeaderLine {
    std::string_view mnemonic, unit, value, description;
};

HeaderLine parseHeaderLine(std::string_view line) {
    HeaderLine h;
    std::size_t dot = line.find('.');
    std::size_t colon = line.find(':', dot == std::string_view::npos ? 0 : dot);
    if (dot == std::string_view::npos || (colon != std::string_view::npos && colon < dot)) {
        colon = line.find(':');
        h.mnemonic = trim(line.substr(0, colon));
        if (colon != std::string_view::npos)
            h.description = trim(line.substr(colon + 1));
        return h;
    }
    h.mnemonic = trim(line.substr(0, dot));
    std::size_t end = colon == std::string_view::npos ? line.size() : colon;
    std::size_t u = dot + 1;
    while (u < end && line[u] != ' ' && line[u] != '\t')
        ++u;
    h.unit = line.substr(dot + 1, u - dot - 1);
    h.value = trim(line.substr(u, end - u));
    if (colon != std::string_view::npos)
        h.description = trim(line.substr(colon + 1));
    return h;
}

// A LAS 3.0 format in braces, "{F10.4}" or "{S}": anything but a float, exponent or integer
// format marks a column of texts.
bool isTextFormat(std::string_view description) {
    std::size_t b = description.rfind('{');
    if (b == std::string_view::npos || b + 1 >= description.size())
        return false;
    char f = static_cast<char>(std::toupper(static_cast<unsigned char>(description[b + 1])));
    return f != 'F' && f != 'E' && f != 'I' && f != '}';
}

enum class Section { None, Version, Other, Curves, AfterCurves };

} // namespace

Status ReadLASHeader(LineReader& in, LasHeader& out, Diagnostics* diag) {
    out = LasHeader{};
    Section section = Section::None;
    bool curveSectionSeen = false;
    bool anyLine = false;
    std::string_view line;
    while (in.next(line)) {
        anyLine = true;
        std::string_view t = trim(line);
        if (t.empty())
            continue;
        if (t.front() == '~') {
            std::string title = upper(t);
            std::string word = title.substr(0, title.find_first_of(" \t|"));
            bool definition = word.find("_DEFINITION") != std::string::npos;
            bool data =
                !definition && (title.rfind("~A", 0) == 0 || word.find("_DATA") != std::string::npos ||
                                title.size() == 1 || !std::isalpha(static_cast<unsigned char>(title[1])));
            if (data) {
                if (!curveSectionSeen)
                    return Status::failure("Not a LAS file: the data section (line " +
                                           std::to_string(in.lineNumber()) +
                                           ") comes before any curve section");
                if (out.curves.empty())
                    return Status::failure("Not a LAS file: its curve section lists no curves");
                out.hasData = true;
                out.dataLine = in.lineNumber();
                return Status::success();
            }
            if (!curveSectionSeen && (title.rfind("~C", 0) == 0 || definition)) {
                section = Section::Curves;
                curveSectionSeen = true;
            } else if (curveSectionSeen) {
                section = Section::AfterCurves;
            } else {
                section = title.rfind("~V", 0) == 0 ? Section::Version : Section::Other;
            }
            continue;
        }
        if (t.front() == '#')
            continue;
        HeaderLine h = parseHeaderLine(line);
        if (section == Section::Curves) {
            if (out.curves.size() == kMaxLasCurves)
                return Status::failure("The LAS file has more than " + std::to_string(kMaxLasCurves) +
                                       " curves");
            if (h.mnemonic.empty() && diag)
                diag->warn(in.lineNumber(), "curve line without a mnemonic");
            out.curves.push_back({std::string(h.mnemonic), isTextFormat(h.description)});
            out.text1.append(line).append("\r\n");
            continue;
        }
        std::string mnem = upper(h.mnemonic);
        if (mnem == "NULL") {
            out.nullText = std::string(h.value);
            out.text1.assign(line).append("\r\n");
            double v;
            std::string_view first = h.value.substr(0, h.value.find_first_of(" \t"));
            if (parseNumber(h.value, v) || parseNumber(first, v)) {
                out.nullValue = v;
            } else {
                out.nullValue.reset();
                if (diag)
                    diag->warn(in.lineNumber(), "the NULL value \"" + out.nullText + "\" is not a number");
            }
        } else if (section == Section::Version) {
            std::string value = upper(h.value);
            if (mnem == "VERS") {
                out.version = std::string(h.value);
            } else if (mnem == "WRAP") {
                out.wrapped = value.rfind("YES", 0) == 0;
            } else if (mnem == "DLM") {
                if (value == "TAB")
                    out.delimiter = LasDelimiter::Tab;
                else if (value == "COMMA")
                    out.delimiter = LasDelimiter::Comma;
                else if (value == "SPACE" || value.empty())
                    out.delimiter = LasDelimiter::Space;
                else if (diag)
                    diag->warn(in.lineNumber(), "unknown delimiter \"" + value + "\"; blanks are used");
            }
        }
    }
    if (!in.error().ok())
        return Status::failure("Not a LAS file: " + in.error().message());
    if (!anyLine)
        return Status::failure("Not a LAS file: the file is empty");
    if (!curveSectionSeen)
        return Status::failure("Not a LAS file: it has no ~Curve section");
    if (out.curves.empty())
        return Status::failure("Not a LAS file: its curve section lists no curves");
    return Status::success();
}

Status ReadLASHeaderFile(const std::filesystem::path& file, LasHeader& out, Diagnostics* diag) {
    FileSource src(file);
    if (!src.isOpen())
        return Status::failure("Cannot open " + file.string());
    LineReader in(src);
    Status s = ReadLASHeader(in, out, diag);
    if (s && out.curves.empty())
        return Status::failure("Not a LAS file: its curve section lists no curves");
    return s;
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
            f = {trim(line.substr(start, i - start)), false};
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
