#include "session/PresentDates.h"

namespace zel {
namespace {

// Characters start to start + length - 1 (1-based) of text, as far as they exist.
std::string_view mid(std::string_view text, std::size_t start, std::size_t length) {
    if (start - 1 >= text.size())
        return {};
    return text.substr(start - 1, length);
}

bool isBlank(std::string_view text) {
    for (char c : text)
        if (c != ' ' && c != '\0')
            return false;
    return true;
}

} // namespace

std::string PresentDates(std::string_view date, std::string_view units) {
    if (units == "meter" || isBlank(date))
        return std::string(date);
    std::string out(mid(date, 4, 2));
    out += '/';
    out += mid(date, 1, 2);
    out += '/';
    out += mid(date, 7, 20);
    return out;
}

} // namespace zel
