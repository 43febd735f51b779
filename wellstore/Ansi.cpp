/*
 * Converts text between single-byte ANSI and UTF-8. Bytes below 0x80 and from 0xA0 upwards are
 * their own code points, while bytes 0x80 to 0x9F go through a 32-entry table. The reverse
 * direction looks code points up in the same table. fromUtf8 decodes each sequence from its lead
 * byte and copies the byte unchanged when the sequence is malformed or cut short.
 */
#include "wellstore/Ansi.h"

#include <cstdint>

namespace zel::ansi {
namespace {

// Code points of the bytes 0x80..0x9F; the undefined ones keep their C1 value.
constexpr char32_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Picks the encoded length from the code point's range. For example, 0xE9 is below 0x800, so it
// becomes the two bytes 0xC0|0x03 = 0xC3 and 0x80|0x29 = 0xA9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Searches the 32 table entries in order; a code point found there becomes byte 0x80 plus its
// index.
char toAnsi(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

// The input size is reserved because the output is never shorter than the input.
std::string toUtf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (char ch : ansi) {
        auto b = static_cast<std::uint8_t>(ch);
        if (b < 0x80)
            out += ch;
        else if (b < 0xA0)
            appendUtf8(out, kHigh[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

std::string fromUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<std::uint8_t>(s[i]);
        // The lead byte gives the length: 110xxxxx gives 2, 1110xxxx gives 3 and 11110xxx gives 4.
        // A continuation byte or a byte from 0xF8 up gives 0, which is invalid.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        bool valid = len > 0 && i + len <= s.size();
        // Keeps the lead byte's payload bits; each continuation byte then adds six more bits.
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; valid && k < len; ++k) {
            auto cb = static_cast<std::uint8_t>(s[i + k]);
            if ((cb & 0xC0) != 0x80)
                valid = false;
            c = (c << 6) | (cb & 0x3F);
        }
        // For example, an ANSI byte 0xE9 followed by a plain letter looks like a three-byte lead,
        // but the letter is not a continuation byte, so 0xE9 is copied as it is.
        if (!valid) {
            out += s[i]; // not UTF-8: keep the byte as ANSI
            ++i;
            continue;
        }
        out += toAnsi(c);
        i += len;
    }
    return out;
}

} // namespace zel::ansi
