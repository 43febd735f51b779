/*
 * Maps a logging company name to its log-type list file, reads and parses such files into
 * abbreviation/description entries, appends new entries, and converts between ticked entries and a
 * dash-joined log suite. Parsing splits each line at the first comma outside double quotes and
 * strips the quotes from both halves. Appending writes one line in the same quoted,
 * comma-separated form the parser splits. tickFromLogSuite sets the ticks of a list from a suite
 * text, and logSuiteOf builds the suite back from those ticks, so the two are used on the same
 * list.
 */
#include "header/LogTypeList.h"

#include <cctype>

#include "wellstore/Ansi.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"

namespace zel {
namespace {

// Only the space character is removed, and letters are lowercased byte by byte, so "A b C" becomes
// "abc"; the unsigned char cast keeps std::tolower defined for bytes above 127.
std::string squeezedLower(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// One pair of surrounding quotes is removed, or a lone opening quote; a lone closing quote stays,
// so "ABC becomes ABC while ABC" is kept as it is. CleanText runs both before the quote test and
// on the result.
std::string unquoted(std::string_view s) {
    std::string t = CleanText(s);
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"')
        t = t.substr(1, t.size() - 2);
    else if (!t.empty() && t.front() == '"')
        t = t.substr(1);
    return CleanText(t);
}

} // namespace

const std::array<const char*, 6> kLoggingCompanies = {"Other",           "Baker Atlas",  "Computalog",
                                                      "Reeves Wireline", "Schlumberger", "Tucker Wireline"};

std::string logTypeFileFor(std::string_view company) {
    struct Entry {
        const char* company;
        const char* file;
    };
    // Keys are stored already squeezed and lowercased, so they match the output of squeezedLower;
    // a name with no key here, such as the list's first company, falls through to the empty
    // result.
    static const Entry files[] = {{"bakeratlas", "baker.txt"},
                                  {"computalog", "computalog.txt"},
                                  {"reeveswireline", "reeves.txt"},
                                  {"schlumberger", "schlumberger.txt"},
                                  {"tuckerwireline", "tucker.txt"}};
    const std::string key = squeezedLower(company);
    for (const auto& e : files)
        if (key == e.company)
            return e.file;
    return {};
}

std::vector<LogType> parseLogTypes(std::string_view text) {
    // A leading marker made of these three bytes is dropped, so that the first abbreviation does
    // not begin with it.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<LogType> types;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t eol = text.find('\n', pos);
        // For a last line without a newline, eol is npos, which as a substr length takes the rest
        // of the text.
        std::string line = ansi::fromUtf8(text.substr(pos, eol == std::string_view::npos ? eol : eol - pos));
        // pos moves past the newline, or to the end of the text when there is none, which ends the
        // loop.
        pos = eol == std::string_view::npos ? text.size() : eol + 1;
        // Strips the carriage return of a CRLF line end, so that it does not end up in the
        // description.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (CleanText(line).empty())
            continue;
        // The first comma outside quotes ends the abbreviation.
        bool quoted = false;
        std::size_t comma = std::string::npos;
        // For "A,B","desc" the comma at index 2 lies inside quotes, so the split happens at index
        // 5.
        for (std::size_t i = 0; i < line.size() && comma == std::string::npos; ++i) {
            if (line[i] == '"')
                quoted = !quoted;
            else if (line[i] == ',' && !quoted)
                comma = i;
        }
        LogType t;
        // When there is no comma, substr(0, npos) takes the whole line as the abbreviation and the
        // description stays empty.
        t.abbreviation = unquoted(std::string_view(line).substr(0, comma));
        if (comma != std::string::npos)
            t.description = unquoted(std::string_view(line).substr(comma + 1));
        types.push_back(std::move(t));
    }
    return types;
}

Status readLogTypes(const std::filesystem::path& file, std::vector<LogType>& out) {
    // The list is cleared first, so a missing or unreadable file leaves the caller with an empty
    // list.
    out.clear();
    if (!fileio::exists(file))
        return Status::notFound(file.string() + " missing");
    Bytes b;
    if (Status s = fileio::readWhole(file, b); !s)
        return s;
    out = parseLogTypes(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
    return Status::success();
}

Status appendLogType(const std::filesystem::path& file, const LogType& type) {
    Bytes b;
    if (fileio::exists(file))
        if (Status s = fileio::readWhole(file, b); !s)
            return s;
    // A file whose last line has no line end gets a CRLF first, so the new entry starts on a line
    // of its own; an empty or missing file gets none.
    if (!b.empty() && b.back() != '\n') {
        b.push_back('\r');
        b.push_back('\n');
    }
    std::string line = "\"" + type.abbreviation + "\",\"" + type.description + "\"\r\n";
    b.insert(b.end(), line.begin(), line.end());
    return fileio::writeWhole(file, b);
}

// This is a plain substring search, so "GR" is ticked for the suite "DIL-GR-SP", and also whenever
// it appears inside a longer abbreviation. An empty abbreviation is never ticked, although find
// would match it at position 0.
void tickFromLogSuite(std::vector<LogType>& types, std::string_view logSuite) {
    for (auto& t : types)
        t.ticked = !t.abbreviation.empty() && logSuite.find(t.abbreviation) != std::string_view::npos;
}

std::string logSuiteOf(const std::vector<LogType>& types) {
    std::string suite;
    for (const auto& t : types)
        if (t.ticked)
            suite += t.abbreviation + "-";
    // Removes the trailing dash; when nothing is ticked, the suite is empty.
    if (!suite.empty())
        suite.pop_back();
    return suite;
}

std::string logTypeRow(const LogType& type) {
    return type.abbreviation + "  " + type.description;
}

} // namespace zel
