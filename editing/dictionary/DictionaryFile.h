// The dictionary file "zel.dic" in the program directory: one line per entry, three comma-separated
// fields (shorthand, longhand, flag), each between double quotes when written; read with the
// usual rules of comma-separated fields, quoted or not.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "editing/dictionary/Dictionary.h"
#include "platform/Status.h"

namespace zel {

inline constexpr const char* kDictionaryFileName = "zel.dic";

// A line of the file that could not be taken as an entry, and why.
struct DictionaryIssue {
    int line = 0; // 1-based
    std::string what;
    bool operator==(const DictionaryIssue&) const = default;
};

// The entries of a dictionary file's text, in file order. Blank lines are passed over; a line with
// an unclosed quote, text after a closing quote, more than three fields, no longhand or a blank
// shorthand is left out and listed in issues. A line of two fields is a word of the user. Lines
// in UTF-8 are converted to Windows-1252; other bytes are taken as Windows-1252 already.
Dictionary parseDictionary(std::string_view text, std::vector<DictionaryIssue>* issues = nullptr);

// The file's text: every entry in table order as "shorthand","longhand","flag" with CR LF.
// A double quote inside a field is written doubled, as the reader expects.
std::string formatDictionary(const Dictionary& d);

// Reads the file and sorts the table. NotFound when the file is missing (the table is then empty).
Status LoadDictionary(const std::filesystem::path& file, Dictionary& out,
                      std::vector<DictionaryIssue>* issues = nullptr);

// Replaces the file with the table, atomically: the old file or the new one, never a mixture.
Status SaveDictionary(const std::filesystem::path& file, const Dictionary& d);

// One message for the lines left out at loading, naming the copy of the file as it was.
std::string describeDictionaryIssues(const std::filesystem::path& file, const std::filesystem::path& copy,
                                     const std::vector<DictionaryIssue>& issues);

} // namespace zel
