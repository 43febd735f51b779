#include "office/Hash.h"

#include <openssl/evp.h>

namespace zel::office {

Hasher::Hasher() : ctx_(EVP_MD_CTX_new()) {
    EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(ctx_), EVP_sha256(), nullptr);
}

Hasher::~Hasher() {
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_));
}

Hasher& Hasher::number(std::int64_t v) {
    std::uint8_t b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<std::uint8_t>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xff);
    EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(ctx_), b, 8);
    return *this;
}

Hasher& Hasher::bytes(const std::uint8_t* p, std::size_t n) {
    number(static_cast<std::int64_t>(n));
    if (n)
        EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(ctx_), p, n);
    return *this;
}

Hash Hasher::finish() {
    auto* ctx = static_cast<EVP_MD_CTX*>(ctx_);
    unsigned char full[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_DigestFinal_ex(ctx, full, &n);
    Hash h{};
    for (std::size_t i = 0; i < h.size(); ++i)
        h[i] = full[i];
    EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
    return h;
}

std::string hexOf(const Hash& h) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (std::uint8_t b : h) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

} // namespace zel::office
