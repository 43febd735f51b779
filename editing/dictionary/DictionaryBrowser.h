// The state of the "Edit Dictionary" window without widgets: which entries the eleven rows show,
// the selected row, the keys that scroll, and the words added, edited, deleted and found through
// the user gateway. Every change sorts the table and saves the dictionary.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "editing/dictionary/ProgramDictionary.h"

namespace zel {

class UserGateway;

class DictionaryBrowser {
  public:
    static constexpr int kRows = 11;
    static constexpr int kRowPixels = 11;
    static constexpr int kLargeChange = 15;

    DictionaryBrowser(ProgramDictionary& dictionary, UserGateway& gateway)
        : dictionary_(dictionary), gateway_(gateway) {}

    // The scroll bar: 0 to the entry count.
    int scrollValue() const { return scroll_; }
    int scrollMaximum() const { return static_cast<int>(dictionary_.words().count()); }
    void setScrollValue(int v);

    // The entry (0-based) on the first row: the scroll value while it is below the count minus 10,
    // else the one that fills the last rows with the last entries.
    std::size_t firstShown() const;
    // The entry a row (0 to 10) shows; nothing below the last entry.
    std::optional<std::size_t> entryAt(int row) const;

    int selectedRow() const { return selected_; }
    // A click in the list selects the row under the pointer (y / 11, limited to 0 to 10).
    void clickAt(int y);

    enum class Key { Up, Down, PageUp, PageDown };
    void key(Key k);

    // "Add Word", "Edit Word", "Delete Word": the questions and messages of each, then sort and save.
    void addWord();
    void editWord();
    void deleteWord();
    // "Find": asks for the characters (the first five are searched); the rows for "Select a Word",
    // nothing when the user cancelled.
    std::optional<std::vector<std::string>> find();

  private:
    void saveAfterChange();

    ProgramDictionary& dictionary_;
    UserGateway& gateway_;
    int scroll_ = 0;
    int selected_ = 0;
};

// Every entry whose longhand contains the search text, ignoring case, as a row of "Select a Word":
// the longhand padded with blanks to 35 characters, then the trimmed shorthand. ANSI texts.
std::vector<std::string> FindWords(const Dictionary& dictionary, std::string_view search);

} // namespace zel
