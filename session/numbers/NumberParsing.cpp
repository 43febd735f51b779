#include "session/numbers/NumberParsing.h"

#include <charconv>
#include <cmath>

#include "session/numbers/Rounding.h"

namespace zel {
namespace {

bool isRunChar(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// from_chars after an optional '+', refusing the words "inf" and "nan" it would accept.
const char* parsePrefix(const char* p, const char* end, double& out) {
    const char* q = p;
    if (q < end && *q == '+') {
        ++q;
        if (q < end && (*q == '-' || *q == '+'))
            return p;
    }
    const char* r = q < end && *q == '-' ? q + 1 : q;
    if (r == end || !(isDigit(*r) || *r == '.'))
        return p;
    auto res = std::from_chars(q, end, out, std::chars_format::general);
    if (res.ec != std::errc())
        return p; // also magnitudes beyond double: not a usable number
    return res.ptr;
}

} // namespace

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Only a digit or a point may start the number: from_chars would also take "inf" and "nan".
    if (i >= text.size() || !((text[i] >= '0' && text[i] <= '9') || text[i] == '.'))
        return 0.0;
    double v = 0.0;
    auto r = std::from_chars(text.data() + i, text.data() + text.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || !std::isfinite(v))
        return 0.0;
    return negative ? -v : v;
}

bool parseNumber(std::string_view field, double& out) {
    if (field.empty())
        return false;
    const char* end = field.data() + field.size();
    const char* stop = parsePrefix(field.data(), end, out);
    return stop == end && std::isfinite(out);
}

void numericRuns(std::string_view line, std::vector<std::string_view>& out) {
    out.clear();
    const std::size_t n = line.size();
    std::size_t i = 0;
    while (i < n) {
        if (!isRunChar(line[i])) {
            ++i;
            continue;
        }
        std::size_t start = i;
        bool digit = false;
        for (;;) {
            while (i < n && isRunChar(line[i]))
                digit |= isDigit(line[i++]);
            // An exponent continues the run: E or e, an optional sign, at least one digit.
            if (digit && i < n && (line[i] == 'E' || line[i] == 'e')) {
                std::size_t j = i + 1;
                if (j < n && (line[j] == '+' || line[j] == '-'))
                    ++j;
                if (j < n && isDigit(line[j])) {
                    i = j;
                    continue;
                }
            }
            break;
        }
        out.push_back(line.substr(start, i - start));
    }
}

float curveSample(double v) {
    // Rounded before narrowing: the single nearest 109.005 is 109.00499725, which would round down.
    float r = static_cast<float>(roundHundredths(v));
    return std::isfinite(r) ? r : -999.25f;
}

std::int64_t sampleIndexFor(double depth, double top, double step) {
    return static_cast<std::int64_t>(std::floor((depth - top) * 10.0 / step + 0.5));
}

} // namespace zel
