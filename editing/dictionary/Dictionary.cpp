/*
 * Keeps dictionary entries in a vector, with a lazily built map from trimmed shorthand to the
 * first index that has it. find builds the map when it is missing. append extends a built map.
 * replace, remove and sortEntries discard it because indexes or keys change, so the next find
 * rebuilds it. sortEntries orders the entries by shorthand, comparing bytes.
 */
#include "editing/dictionary/Dictionary.h"

#include <utility>

#include "wellstore/TextHelpers.h"

namespace zel {

std::string trimEntryText(std::string_view s) {
    return trimBlanks(s);
}

bool shorthandLess(std::string_view a, std::string_view b) {
    // Compares unsigned bytes over the common length; a prefix sorts first, so "ab" < "abc".
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

std::optional<std::size_t> Dictionary::find(std::string_view shorthand) const {
    if (!indexed_) {
        first_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i)
            first_.emplace(trimEntryText(entries_[i].shorthand), i); // keeps the first of equal keys
        indexed_ = true;
    }
    auto it = first_.find(trimEntryText(shorthand));
    if (it == first_.end())
        return std::nullopt;
    return it->second;
}

void Dictionary::append(DictionaryEntry e) {
    if (indexed_)
        first_.emplace(trimEntryText(e.shorthand), entries_.size());
    entries_.push_back(std::move(e));
}

void Dictionary::replace(std::size_t i, std::string shorthand, std::string longhand) {
    auto& e = entries_.at(i);
    e.shorthand = std::move(shorthand);
    e.longhand = std::move(longhand);
    indexed_ = false;
}

void Dictionary::remove(std::size_t i) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    indexed_ = false;
}

void Dictionary::sortEntries() {
    const std::size_t count = entries_.size();
    if (count < 2)
        return;
    // Rounds up to a power of two, so count 5 gives p 8; index 0 of at is never used.
    std::size_t p = 1;
    while (p < count)
        p *= 2;
    // Positions 1..p hold an entry number, or count for the padding behind every word.
    std::vector<std::size_t> at(p + 1, count);
    for (std::size_t i = 0; i < count; ++i)
        at[i + 1] = i;
    // Padding never sorts before an entry, so it collects behind every word.
    auto less = [&](std::size_t x, std::size_t y) {
        if (x == count)
            return false;
        if (y == count)
            return true;
        return shorthandLess(entries_[x].shorthand, entries_[y].shorthand);
    };
    // Shell sort with gaps p/2, p/4 and so on down to 1 (for p 8: 4, 2, 1), each pass an insertion
    // sort over positions g apart.
    for (std::size_t g = p / 2; g >= 1; g /= 2) {
        for (std::size_t i = g; i <= p - 1; ++i) {
            // Walks back g at a time and stops once a pair is in order or position 1 is passed.
            for (std::size_t c = i - g + 1; c > 0; c = c > g ? c - g : 0) {
                if (less(at[c], at[c + g]))
                    break;
                std::swap(at[c], at[c + g]);
            }
        }
    }
    std::vector<DictionaryEntry> sorted;
    sorted.reserve(count);
    // Skips padding and moves the entries out in sorted order.
    for (std::size_t k = 1; k <= p; ++k)
        if (at[k] != count)
            sorted.push_back(std::move(entries_[at[k]]));
    entries_ = std::move(sorted);
    indexed_ = false;
}

} // namespace zel
