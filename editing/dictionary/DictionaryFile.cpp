/*
 * Reads and writes the dictionary file's text. parseDictionary cuts the text into lines and each
 * line into fields with splitFields, then builds the entries unsorted and reports the lines it
 * cannot use. formatDictionary quotes every field through quotedField, so reading the text back
 * gives the same fields. LoadDictionary and SaveDictionary wrap these in whole-file reads and
 * writes, and LoadDictionary sorts the table after parsing.
 */
#include "editing/dictionary/DictionaryFile.h"

#include "wellstore/Ansi.h"
#include "wellstore/FileIO.h"

namespace zel {
namespace {

// Splits one line into fields; false with the reason when the line cannot be read.
bool splitFields(std::string_view line, std::vector<std::string>& fields, std::string& why) {
    // Fields are split at commas. A quoted field keeps its blanks; an unquoted one is trimmed. A
    // comma at the end of a line adds an empty last field, so a,b, gives a, b and an empty field.
    fields.clear();
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (true) {
        while (i < n && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        std::string field;
        if (i < n && line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                if (line[i] == '"') {
                    // A doubled quote inside quotes stands for one quote, so the quoted text say
                    // ""hi"" reads as say "hi".
                    if (i + 1 < n && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                field += line[i++];
            }
            if (!closed) {
                why = "a quote is not closed";
                return false;
            }
            while (i < n && (line[i] == ' ' || line[i] == '\t'))
                ++i;
            // Only blanks may stand between a closing quote and the next comma; a line such as
            // "ab" x, is refused.
            if (i < n && line[i] != ',') {
                why = "text follows a closing quote";
                return false;
            }
        } else {
            std::size_t comma = line.find(',', i);
            std::size_t end = comma == std::string_view::npos ? n : comma;
            field = trimEntryText(line.substr(i, end - i)); // a quote inside stays as it is
            i = end;
        }
        fields.push_back(std::move(field));
        // The end of the line closes the last field. Otherwise the comma is skipped and the next
        // field is read, which may be empty.
        if (i >= n)
            return true;
        ++i; // the comma
    }
}

std::string quotedField(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

} // namespace

Dictionary parseDictionary(std::string_view text, std::vector<DictionaryIssue>* issues) {
    // Without this, a UTF-8 byte order mark at the start would become part of the first shorthand.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<DictionaryEntry> entries;
    std::vector<std::string> fields;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t eol = text.find('\n', pos);
        std::string_view raw =
            text.substr(pos, eol == std::string_view::npos ? std::string_view::npos : eol - pos);
        pos = eol == std::string_view::npos ? text.size() : eol + 1;
        // Counted before blank lines are skipped, so issue numbers are line numbers of the file.
        ++lineNo;
        // Lines ending in CR LF and lines ending in LF alone read the same.
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        std::string line = ansi::fromUtf8(raw);
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        std::string why;
        auto report = [&](std::string what) {
            if (issues)
                issues->push_back({lineNo, std::move(what)});
        };
        if (!splitFields(line, fields, why)) {
            report(why);
            continue;
        }
        if (fields.size() > 3) {
            report("more than three fields");
            continue;
        }
        if (fields.size() < 2) {
            report("no longhand");
            continue;
        }
        // splitFields keeps the blanks inside quotes, so each field is trimmed here. A quoted
        // shorthand " ab " becomes ab, which matches the trimmed comparison of lookups.
        DictionaryEntry e{trimEntryText(fields[0]), trimEntryText(fields[1]), "0"};
        if (fields.size() == 3)
            e.flag = trimEntryText(fields[2]);
        // A third field that is empty or all blanks makes a word of the user, as a line of two
        // fields does.
        if (e.flag.empty())
            e.flag = "0";
        if (e.shorthand.empty()) {
            report("the shorthand is blank");
            continue;
        }
        entries.push_back(std::move(e));
    }
    // Entries stay in file order here; LoadDictionary does the sorting.
    return Dictionary(std::move(entries));
}

std::string formatDictionary(const Dictionary& d) {
    std::string out;
    for (const auto& e : d.entries())
        out += quotedField(e.shorthand) + ',' + quotedField(e.longhand) + ',' + quotedField(e.flag) + "\r\n";
    return out;
}

Status LoadDictionary(const std::filesystem::path& file, Dictionary& out,
                      std::vector<DictionaryIssue>* issues) {
    // Reset first, so the table is empty after any failure, a read error included.
    out = Dictionary();
    if (!fileio::exists(file))
        return Status::notFound(file.filename().string() + " missing");
    Bytes b;
    if (Status s = fileio::readWhole(file, b); !s)
        return s;
    out = parseDictionary(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()), issues);
    // Sorted so that the table order, and with it the entry a duplicate shorthand finds first, is
    // the same as after an edit.
    out.sortEntries();
    return Status::success();
}

Status SaveDictionary(const std::filesystem::path& file, const Dictionary& d) {
    std::string text = formatDictionary(d);
    // The text already holds ANSI bytes, so they are written as they are, without conversion.
    return fileio::writeWhole(file, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string describeDictionaryIssues(const std::filesystem::path& file, const std::filesystem::path& copy,
                                     const std::vector<DictionaryIssue>& issues) {
    std::string s =
        "Some lines of the dictionary " + file.filename().string() + " could not be read and were left out";
    // An empty copy path leaves the copy unmentioned.
    if (!copy.empty())
        s += " (the file as it was is kept as " + copy.filename().string() + ")";
    s += ":";
    // At most ten lines are named. With 14 issues, the first 10 are listed, then and 4 more.
    const std::size_t shown = issues.size() < 10 ? issues.size() : 10;
    for (std::size_t i = 0; i < shown; ++i)
        s += "\nline " + std::to_string(issues[i].line) + ": " + issues[i].what;
    if (issues.size() > shown)
        s += "\nand " + std::to_string(issues.size() - shown) + " more";
    return s;
}

} // namespace zel
