/*
 * Cleans fixed-width header texts, reads and prints numbers through from_chars and to_chars so the
 * user's locale never applies, and joins a header's location fields into one text. CleanText
 * filters every location piece before ComposeLocation tests whether a form is filled.
 */
#include "wellstore/TextHelpers.h"

#include "wellstore/WellHeader.h"

#include <charconv>
#include <cmath>

namespace zel {

std::string CleanText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\0' && c != '\n' && c != '\f')
            out += c;
    std::size_t b = out.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    std::size_t e = out.find_last_not_of(' ');
    return out.substr(b, e - b + 1);
}

std::string trimBlanks(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return {};
    std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

std::optional<double> wholeNumber(std::string_view text) {
    const std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return std::nullopt;
    // Trims the trailing blanks too. find_last_not_of cannot fail here, because b already found a
    // non-blank.
    text = text.substr(b, text.find_last_not_of(' ') - b + 1);
    bool negative = false;
    // The sign is taken by hand because from_chars accepts a leading minus but not a plus; "-3"
    // reads as 3, then becomes -3.
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A digit or a point must start the number: from_chars would also take "inf" and "nan".
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.'))
        return std::nullopt;
    double v = 0.0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // The whole remaining text must be used: "12abc" stops at 'a' and gives nothing, and "1e400"
    // fails as out of range.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return negative ? -v : v;
}

std::string shortNumberText(double value) {
    char buf[64];
    // Six significant digits in general format fit well within 64 bytes, for example
    // "-1.23457e+308".
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    return std::string(buf, r.ptr);
}

std::string ComposeLocation(const WellHeader& h) {
    auto dls = [&](int i) { return CleanText(h.DlsLocation[i].rawView()); };
    auto nts = [&](int i) { return CleanText(h.NtsLocation[i].rawView()); };
    auto ll = [&](int i) { return CleanText(h.LatLong[i].rawView()); };
    const std::string degree = "\xB0";
    // A filled piece 1 chooses the full survey form. Pieces "A","B","1","2","3","4","5" give
    // "BA/1-2-3-4 W5".
    if (!dls(1).empty())
        return dls(1) + dls(0) + "/" + dls(2) + "-" + dls(3) + "-" + dls(4) + "-" + dls(5) + " W" + dls(6);
    // Without piece 1, the short form starts at piece 2.
    if (!dls(2).empty())
        return dls(2) + "-" + dls(3) + "-" + dls(4) + "-" + dls(5) + " W" + dls(6);
    if (!nts(1).empty())
        return nts(1) + "-" + nts(2) + "-" + nts(3) + "/" + nts(4) + "-" + nts(5) + "-" + nts(6);
    if (!ll(1).empty())
        return ll(1) + degree + " " + ll(2) + "' " + ll(3) + "\"" + " - " + ll(4) + degree + " " + ll(5) +
               "' " + ll(6) + "\"";
    // When no grid form is filled, the cleaned free text is used; it is empty if that text is
    // blank too.
    return CleanText(h.LocationText.rawView());
}

} // namespace zel
