// Little-endian encoding of the packed record layouts and the fixed-width ANSI text fields.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

using Bytes = std::vector<std::uint8_t>;

inline void putU8(std::uint8_t* p, std::uint8_t v) {
    p[0] = v;
}
inline void putI16(std::uint8_t* p, std::int16_t v) {
    auto u = static_cast<std::uint16_t>(v);
    p[0] = static_cast<std::uint8_t>(u & 0xff);
    p[1] = static_cast<std::uint8_t>(u >> 8);
}
inline void putI32(std::uint8_t* p, std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xff);
}
inline void putF32(std::uint8_t* p, float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    putI32(p, static_cast<std::int32_t>(u));
}
inline std::uint8_t getU8(const std::uint8_t* p) {
    return p[0];
}
inline std::int16_t getI16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}
inline std::int32_t getI32(const std::uint8_t* p) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}
inline float getF32(const std::uint8_t* p) {
    auto u = static_cast<std::uint32_t>(getI32(p));
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}

// Removes blanks and NUL bytes at both ends: a record never written holds zero bytes.
inline std::string trimBlanksAndNuls(std::string_view s) {
    auto isPad = [](char c) { return c == ' ' || c == '\0'; };
    std::size_t b = 0, e = s.size();
    while (b < e && isPad(s[b]))
        ++b;
    while (e > b && isPad(s[e - 1]))
        --e;
    return std::string(s.substr(b, e - b));
}

// A text field of exactly N ANSI bytes. The raw bytes are kept so that a record read and
// written back is byte-identical; str() gives the trimmed text, set() pads with blanks.
template <std::size_t N> struct FixedText {
    std::array<char, N> raw{}; // zero bytes, as in a record never written

    FixedText() = default;
    FixedText(std::string_view s) { set(s); } // NOLINT: convenient for initialisation

    std::string str() const { return trimBlanksAndNuls(std::string_view(raw.data(), N)); }
    std::string_view rawView() const { return std::string_view(raw.data(), N); }
    void set(std::string_view s) {
        raw.fill(' ');
        std::memcpy(raw.data(), s.data(), s.size() < N ? s.size() : N);
    }
    bool empty() const { return str().empty(); }
    void encode(std::uint8_t* p) const { std::memcpy(p, raw.data(), N); }
    void decode(const std::uint8_t* p) { std::memcpy(raw.data(), p, N); }
    static constexpr std::size_t size = N;
    bool operator==(const FixedText&) const = default;
};

template <std::size_t N, std::size_t Count>
void encodeTexts(const std::array<FixedText<N>, Count>& a, std::uint8_t* p) {
    for (std::size_t i = 0; i < Count; ++i)
        a[i].encode(p + i * N);
}
template <std::size_t N, std::size_t Count>
void decodeTexts(std::array<FixedText<N>, Count>& a, const std::uint8_t* p) {
    for (std::size_t i = 0; i < Count; ++i)
        a[i].decode(p + i * N);
}

} // namespace zel
