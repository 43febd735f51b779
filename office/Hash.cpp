/*
 * Builds the digests declared in Hash.h: parts are appended to one buffer in a fixed byte layout,
 * and finish hashes the whole buffer with SHA-256 in one call and keeps the first 16 bytes.
 */
#include "office/Hash.h"

#include <openssl/evp.h>

namespace zel::office {

// Eight bytes, lowest first: 1 goes in as 01 followed by seven 00 bytes, and -1 as eight ff bytes.
Hasher& Hasher::number(std::int64_t v) {
    char b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xff);
    buffer_.append(b, 8);
    return *this;
}

Hasher& Hasher::bytes(const std::uint8_t* p, std::size_t n) {
    number(static_cast<std::int64_t>(n));
    // An empty part adds only its length, so p is never read when n is zero.
    if (n)
        buffer_.append(reinterpret_cast<const char*>(p), n);
    return *this;
}

Hash Hasher::finish() {
    unsigned char full[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(buffer_.data(), buffer_.size(), full, &n, EVP_sha256(), nullptr);
    buffer_.clear();
    Hash h{};
    for (std::size_t i = 0; i < h.size(); ++i)
        h[i] = full[i];
    return h;
}

std::string hexOf(const Hash& h) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (std::uint8_t b : h) {
        // High nibble first: the byte 0x3a gives "3a", so 16 bytes give 32 digits.
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

} // namespace zel::office
