/*
 * Keeps the dictionary window's scroll position and selected row over the program dictionary's
 * table, and runs the add, edit, delete and find commands through the user gateway. Rows become
 * table indexes through firstShown and entryAt, which edit and delete use to pick their entry.
 * Each change ends in saveAfterChange, which limits the scroll value to the new count and saves.
 * Add and edit sort the table first; delete leaves it in the order it already has.
 */
#include "editing/dictionary/DictionaryBrowser.h"

#include <algorithm>

#include "platform/UserGateway.h"
#include "wellstore/Ansi.h"

namespace zel {
namespace {

// Only this many bytes of the typed search, after conversion to ANSI, are matched.
constexpr std::size_t kFindLength = 5;
constexpr std::size_t kLonghandColumn = 35;
constexpr const char* kAddCaption = "Add a word to the dictionary";
constexpr const char* kEditCaption = "Edit dictionary";

// Lower case of a Windows-1252 byte, letters with accents included.
unsigned char foldCase(unsigned char c) {
    // Letters A to Z and the upper-case range 0xC0 to 0xDE, except 0xD7, sit 32 below their lower
    // case; three more bytes sit 16 below, and 0x9F folds to 0xFF. Every other byte folds to
    // itself.
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
        return static_cast<unsigned char>(c + 16);
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

// An empty part matches any text. Otherwise both sides are folded byte by byte, so SAND is found
// in fine sandstone.
bool containsIgnoringCase(std::string_view text, std::string_view part) {
    if (part.empty())
        return true;
    auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        return foldCase(static_cast<unsigned char>(a)) == foldCase(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

} // namespace

std::vector<std::string> FindWords(const Dictionary& dictionary, std::string_view search) {
    std::vector<std::string> rows;
    for (const auto& e : dictionary.entries()) {
        if (!containsIgnoringCase(e.longhand, search))
            continue;
        std::string row = e.longhand;
        // A longhand of 9 bytes gets 26 blanks, so its shorthand starts at column 35. A longhand
        // of 35 bytes or more is not cut, and its shorthand follows it directly.
        if (row.size() < kLonghandColumn)
            row.resize(kLonghandColumn, ' ');
        rows.push_back(row + trimEntryText(e.shorthand));
    }
    return rows;
}

void DictionaryBrowser::setScrollValue(int v) {
    // Keeps the value between 0 and the entry count, so a count that has dropped below the old
    // value pulls the value down.
    scroll_ = std::clamp(v, 0, scrollMaximum());
}

std::size_t DictionaryBrowser::firstShown() const {
    const auto count = static_cast<long>(dictionary_.words().count());
    // With 30 entries, a scroll value of 25 is not below 20, so the first row shows entry 19 and
    // the eleven rows end at entry 29. With 5 entries the result is negative and becomes 0.
    long first = scroll_ < count - (kRows - 1) ? scroll_ : count - kRows;
    return static_cast<std::size_t>(std::max(0L, first));
}

std::optional<std::size_t> DictionaryBrowser::entryAt(int row) const {
    if (row < 0 || row >= kRows)
        return std::nullopt;
    std::size_t i = firstShown() + static_cast<std::size_t>(row);
    // Rows past the last entry show nothing; with 5 entries these are rows 5 to 10.
    if (i >= dictionary_.words().count())
        return std::nullopt;
    return i;
}

void DictionaryBrowser::clickAt(int y) {
    // y = 25 selects row 2. y = 200 gives 18 and is held at row 10. The row stays selected even
    // when it shows no entry, and edit and delete then do nothing.
    selected_ = std::clamp(y / kRowPixels, 0, kRows - 1);
}

void DictionaryBrowser::key(Key k) {
    const int max = scrollMaximum();
    switch (k) {
    case Key::Up:
        if (scroll_ > 0)
            --scroll_;
        break;
    case Key::Down:
        if (scroll_ < max)
            ++scroll_;
        break;
    // A page key moves by 10 only when the whole step fits: PageUp at 7 stays at 7 rather than
    // going to 0.
    case Key::PageUp:
        if (scroll_ > 10)
            scroll_ -= 10;
        break;
    case Key::PageDown:
        if (scroll_ < max - 10)
            scroll_ += 10;
        break;
    }
}

void DictionaryBrowser::saveAfterChange() {
    // This is needed after a delete, because the maximum is the count, which has just shrunk. A
    // failed save is shown as a warning, not returned.
    setScrollValue(scroll_); // the maximum follows the count
    if (Status s = dictionary_.changed(); !s)
        gateway_.message(s.message(), Icon::Warning);
}

void DictionaryBrowser::addWord() {
    auto shorthand = gateway_.input("Enter shorthand description", kAddCaption, "");
    if (!shorthand)
        return;
    auto longhand = gateway_.input("Enter the longhand conversion", kAddCaption, "");
    if (!longhand)
        return;
    // Answers come back as UTF-8 and are held as ANSI. Trimming here makes the duplicate check and
    // the stored entry agree with find's trimmed comparison. A blank answer ends the command
    // without a message.
    std::string s = trimEntryText(ansi::fromUtf8(*shorthand)), l = trimEntryText(ansi::fromUtf8(*longhand));
    if (s.empty() || l.empty())
        return;
    Dictionary& words = dictionary_.words();
    if (words.find(s)) {
        gateway_.message("Already know " + ansi::toUtf8(s));
        return;
    }
    words.append({s, l, "0"});
    // Sorted at once so the table stays in shorthand order; the new entry may land on any row.
    words.sortEntries();
    saveAfterChange();
}

void DictionaryBrowser::editWord() {
    auto i = entryAt(selected_);
    if (!i)
        return;
    Dictionary& words = dictionary_.words();
    // Copied, because replace and sortEntries below change the table.
    const DictionaryEntry e = words.at(*i);
    if (e.isProtected()) {
        gateway_.message("System default word, cannot edit this word");
        return;
    }
    auto shorthand = gateway_.input("Edit the word below", kEditCaption, ansi::toUtf8(e.shorthand));
    if (!shorthand)
        return;
    auto longhand = gateway_.input("Edit the word below", kEditCaption, ansi::toUtf8(e.longhand));
    if (!longhand)
        return;
    std::string s = trimEntryText(ansi::fromUtf8(*shorthand)), l = trimEntryText(ansi::fromUtf8(*longhand));
    if (s.empty() || l.empty())
        return;
    // A shorthand held twice would leave one of the two entries unreachable.
    if (auto other = words.find(s); other && *other != *i) {
        gateway_.message("Already know " + ansi::toUtf8(s));
        return;
    }
    // Also reached when s is the entry's own shorthand, so the longhand can change while the
    // shorthand stays. The flag is kept, and sorting may move the entry away from the selected
    // row.
    words.replace(*i, s, l);
    words.sortEntries();
    saveAfterChange();
}

void DictionaryBrowser::deleteWord() {
    auto i = entryAt(selected_);
    if (!i)
        return;
    Dictionary& words = dictionary_.words();
    if (words.at(*i).isProtected()) {
        gateway_.message("System default, cannot delete this word");
        return;
    }
    // Removing an entry keeps the rest in sorted order, so no sort follows.
    words.remove(*i);
    saveAfterChange();
}

std::optional<std::vector<std::string>> DictionaryBrowser::find() {
    // The box offers nothing as its default text. A cancel gives no result at all, while a search
    // that matches nothing gives an empty list.
    auto answer = gateway_.input("Enter sequence of characters to find", {}, "nothing");
    if (!answer)
        return std::nullopt;
    // substr accepts a shorter answer and keeps all of it.
    std::string search = ansi::fromUtf8(*answer).substr(0, kFindLength);
    return FindWords(dictionary_.words(), search);
}

} // namespace zel
