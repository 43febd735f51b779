/*
 * Turns colour text into the packed integer form, either by parsing "#RRGGBB" or by matching a
 * fixed table of names, and lists those names for messages.
 */
#include "curves/ColourNames.h"

#include <array>
#include <charconv>

#include "wellstore/WellRules.h"

namespace zel {
namespace {

// Red goes in the low byte: pack(128, 64, 0) is 0x004080.
constexpr std::int32_t pack(int red, int green, int blue) {
    return static_cast<std::int32_t>(red | (green << 8) | (blue << 16));
}

struct Named {
    const char* name;
    std::int32_t colour;
};

// The colours of the default curves and the usual names beside them.
constexpr std::array<Named, 17> kNamed = {{
    {"black", pack(0, 0, 0)},
    {"white", pack(255, 255, 255)},
    {"red", pack(255, 0, 0)},
    {"green", pack(0, 255, 0)},
    {"blue", pack(0, 0, 255)},
    {"yellow", pack(255, 255, 0)},
    {"cyan", pack(0, 255, 255)},
    {"magenta", pack(255, 0, 255)},
    {"purple", pack(128, 0, 128)},
    {"orange", pack(255, 128, 64)},
    {"pink", pack(255, 128, 192)},
    {"brown", pack(128, 64, 0)},
    {"grey", pack(128, 128, 128)},
    {"gray", pack(128, 128, 128)},
    {"olive", pack(200, 200, 0)},
    {"teal", pack(0, 192, 192)},
    {"lavender", pack(128, 128, 255)},
}};

} // namespace

std::optional<std::int32_t> colourByName(std::string_view text) {
    if (text.size() == 7 && text[0] == '#') {
        unsigned value = 0;
        // All six characters must be hex digits; a stray character stops the parse short of the
        // end and gives none. "#FF8040" reads 0xFF8040, giving red 255, green 128 and blue 64.
        auto r = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
        if (r.ec != std::errc() || r.ptr != text.data() + 7)
            return std::nullopt;
        return pack(static_cast<int>(value >> 16), static_cast<int>((value >> 8) & 0xFF),
                    static_cast<int>(value & 0xFF));
    }
    // The first match wins; "grey" and "gray" give the same colour.
    for (const Named& n : kNamed)
        if (equalNoCaseAscii(text, n.name))
            return n.colour;
    return std::nullopt;
}

std::string colourNames() {
    std::string names;
    // The first name gets no separator, giving "black, white, red, ..." in table order.
    for (const Named& n : kNamed)
        names += (names.empty() ? "" : ", ") + std::string(n.name);
    return names;
}

} // namespace zel
