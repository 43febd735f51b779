// The shorthand dictionary: abbreviations of sample descriptions and their longhand, held for the
// whole run. Texts are ANSI (Windows-1252) bytes, as the descriptions they expand.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zel {

struct DictionaryEntry {
    std::string shorthand; // as typed; case-sensitive
    std::string longhand;
    std::string flag = "0"; // "0" for a word of the user; anything else marks a default word

    // Default words of the installation cannot be edited or deleted.
    bool isProtected() const { return flag != "0"; }
    bool operator==(const DictionaryEntry&) const = default;
};

// Blanks removed at both ends; shorthands are compared this way.
std::string trimEntryText(std::string_view s);

// The table has no fixed size: it grows with every word added.
class Dictionary {
  public:
    Dictionary() = default;
    explicit Dictionary(std::vector<DictionaryEntry> entries) : entries_(std::move(entries)) {}

    std::size_t count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Entry i, 0-based, in table order.
    const DictionaryEntry& at(std::size_t i) const { return entries_.at(i); }
    const std::vector<DictionaryEntry>& entries() const { return entries_; }

    // The first entry whose trimmed shorthand equals the trimmed word (exact, case-sensitive).
    std::optional<std::size_t> find(std::string_view shorthand) const;

    // Appends an entry at the end of the table; the table is not sorted until sortEntries().
    void append(DictionaryEntry e);
    // Replaces shorthand and longhand of entry i; the flag stays.
    void replace(std::size_t i, std::string shorthand, std::string longhand);
    // Removes entry i; the entries after it move up.
    void remove(std::size_t i);

    // Sorts by shorthand in character-code order (upper case before lower case) with the
    // table's own Shell sort: the table is taken as padded to the next power of two with
    // entries behind every word, gaps halve from half that size, and an entry moves down past
    // every entry that is not less than it. Equal shorthands therefore end in a fixed order,
    // which decides the entry a lookup finds first.
    void sortEntries();

  private:
    std::vector<DictionaryEntry> entries_;
    // Trimmed shorthand to the first entry holding it; rebuilt when the order changes.
    mutable std::unordered_map<std::string, std::size_t> first_;
    mutable bool indexed_ = false;
};

// Character-code order of two shorthands: bytes compared as unsigned values.
bool shorthandLess(std::string_view a, std::string_view b);

} // namespace zel
