/*
 * Expands the shorthand words of a sample description into longhand. ExpandWords splits the text
 * at separators, replaces each word found in the dictionary, and asks a MissingWords object for
 * any other word. AskForMissingWords asks the user and may add the answer to the dictionary;
 * ListMissingWords only collects the words. ExpandSampleText keeps a leading run of digits,
 * blanks, brackets, dashes and dots as it is, expands the rest, and tidies the blanks around
 * punctuation.
 */
#include "editing/dictionary/ExpandWords.h"

#include "editing/dictionary/ProgramDictionary.h"
#include "platform/UserGateway.h"
#include "wellstore/Ansi.h"

namespace zel {
namespace {

// At most this many bytes after the prefix are expanded.
constexpr std::size_t kMaxExpandedText = 512;

bool isPrefixChar(char c) {
    return c == ' ' || c == '[' || c == ']' || c == '-' || c == '.' || (c >= '0' && c <= '9');
}

std::string rightTrimmed(std::string_view s) {
    // Only blanks are trimmed, so the prompt does not show the description's padding.
    std::size_t e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

} // namespace

bool isWordSeparator(char c) {
    switch (c) {
    case ' ':
    case ',':
    case ':':
    case ';':
    case '-':
    case '.':
    case '/':
    case '\\':
    // Line ends also separate words; ExpandWords turns them into blanks in its output.
    case '\r':
    case '\n':
        return true;
    default:
        return false;
    }
}

std::optional<std::string> AskForMissingWords::longhandFor(const std::string& word, std::string_view text) {
    auto answer = gateway_.input("Please enter a longhand description for " + ansi::toUtf8(word) + "\nin '" +
                                     ansi::toUtf8(rightTrimmed(text)) + "'",
                                 {}, ansi::toUtf8(word));
    if (!answer)
        return std::nullopt;
    std::string longhand = ansi::fromUtf8(*answer);
    if (gateway_.ask("Do you want to add this word to the dictionary?", Buttons::YesNo) == Answer::Yes) {
        // The word is stored trimmed and appended at the end of the table without sorting, while
        // the longhand returned is the answer as typed. A failed save only warns.
        dictionary_.words().append({trimEntryText(word), trimEntryText(longhand), "0"});
        if (Status s = dictionary_.changed(); !s)
            gateway_.message(s.message(), Icon::Warning);
    }
    return longhand;
}

std::optional<std::string> ListMissingWords::longhandFor(const std::string& word, std::string_view) {
    bool known = false;
    // Each unknown word is kept once, in the order it is first met, and is left in the text
    // unchanged. This object never cancels.
    for (const auto& w : words_)
        known = known || w == word;
    if (!known)
        words_.push_back(word);
    return word;
}

std::optional<std::string> ExpandWords(std::string_view text, const Dictionary& dictionary,
                                       MissingWords& missing) {
    std::string out;
    out.reserve(text.size() * 3);
    std::string word;
    for (char c : text) {
        // Bytes gather into a word until a separator comes; a word is looked up only when a
        // separator ends it.
        if (!isWordSeparator(c)) {
            word += c;
            continue;
        }
        if (!word.empty()) {
            if (auto i = dictionary.find(word)) {
                out += dictionary.at(*i).longhand;
            } else {
                auto longhand = missing.longhandFor(word, text);
                // A cancel from missing stops the expansion and returns no partial text.
                if (!longhand)
                    return std::nullopt;
                out += *longhand;
            }
            word.clear();
        }
        // The separator itself is kept, except CR and LF, which become blanks.
        out += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return out;
}

std::optional<std::string> ExpandSampleText(double, double, std::string_view text,
                                            const Dictionary& dictionary, MissingWords& missing) {
    // The run stops where the cleaned text ends, so the padding never joins it (leading blanks
    // belong to the run and do not shorten it).
    std::size_t limit = text.size();
    while (limit > 0 && (text[limit - 1] == ' ' || text[limit - 1] == '\0' || text[limit - 1] == '\n' ||
                         text[limit - 1] == '\f'))
        --limit;
    std::size_t p = 0;
    // For 1230 ss gy, the prefix is 1230 followed by a blank, and p stops at the s. limit keeps a
    // text made only of prefix characters from taking its trailing padding into the prefix.
    while (p < limit && p < text.size() && isPrefixChar(text[p]))
        ++p;
    std::string_view rest = text.substr(p, kMaxExpandedText);
    auto expanded = ExpandWords(rest, dictionary, missing);
    if (!expanded)
        return std::nullopt;
    std::size_t b = expanded->find_first_not_of(' ');
    // Leading blanks of the expanded text are dropped; the tab after the prefix separates the two.
    std::string_view body =
        b == std::string::npos ? std::string_view() : std::string_view(*expanded).substr(b);

    std::string line(text.substr(0, p));
    line += '\t';
    std::string rebuilt;
    rebuilt.reserve(body.size() + 16);
    for (char c : body) {
        // A comma, colon or semicolon is followed by one blank and a full stop by two, and blanks
        // after them are not doubled. So grey,fine.Hard becomes grey, fine. followed by two blanks
        // and Hard.
        if (!rebuilt.empty()) {
            char last = rebuilt.back();
            if (last == ',' || last == ':' || last == ';')
                rebuilt += ' ';
            else if (last == '.')
                rebuilt += "  ";
        }
        const bool endsBlank = !rebuilt.empty() && rebuilt.back() == ' ';
        // Runs of blanks and of line or page breaks shrink to one blank.
        if (c == ' ') {
            if (!endsBlank)
                rebuilt += c;
        } else if (c == '\r' || c == '\n' || c == '\f') {
            if (!endsBlank)
                rebuilt += ' ';
        } else {
            rebuilt += c;
        }
    }
    return line + rebuilt;
}

} // namespace zel
