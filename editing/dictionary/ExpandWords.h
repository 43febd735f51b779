// Expansion of shorthand text into longhand with the dictionary: word by word (ExpandWords) and
// one stored sample description into one report line (ExpandSampleText). Texts are ANSI bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/dictionary/Dictionary.h"

namespace zel {

class ProgramDictionary;
class UserGateway;

// What to write for a word the dictionary lacks.
class MissingWords {
  public:
    virtual ~MissingWords() = default;
    // The longhand for word, met while expanding text; nothing stops the expansion.
    virtual std::optional<std::string> longhandFor(const std::string& word, std::string_view text) = 0;
};

// Asks the user for the longhand (the word as default) and whether to add the word; an added word
// goes at the end of the table and the dictionary is saved.
class AskForMissingWords : public MissingWords {
  public:
    AskForMissingWords(UserGateway& gateway, ProgramDictionary& dictionary)
        : gateway_(gateway), dictionary_(dictionary) {}
    std::optional<std::string> longhandFor(const std::string& word, std::string_view text) override;

  private:
    UserGateway& gateway_;
    ProgramDictionary& dictionary_;
};

// Writes a missing word as it stands and lists it once, in the order first met.
class ListMissingWords : public MissingWords {
  public:
    std::optional<std::string> longhandFor(const std::string& word, std::string_view text) override;
    const std::vector<std::string>& words() const { return words_; }

  private:
    std::vector<std::string> words_;
};

// Characters that end a word: blank , : ; - . / \ CR LF.
bool isWordSeparator(char c);

// The longhand of text: each word looked up (trimmed, exact, case-sensitive) and replaced by its
// longhand, or by what `missing` gives; every separator copied after it, except CR and LF, which
// become one blank each. A last word without a separator after it is not written (stored
// descriptions are padded with blanks). Nothing when `missing` cancelled.
std::optional<std::string> ExpandWords(std::string_view text, const Dictionary& dictionary,
                                       MissingWords& missing);

// One report line of a stored description: the leading interval or depth (blanks, brackets,
// dashes, digits and points, within the text's cleaned length), a tab, and the longhand of the rest
// with one blank after , : ; and two after a point, no double blanks, and CR, LF and FF as blanks.
// The depths are carried for the caller and not used. Nothing when `missing` cancelled.
std::optional<std::string> ExpandSampleText(double fromDepth, double toDepth, std::string_view text,
                                            const Dictionary& dictionary, MissingWords& missing);

} // namespace zel
