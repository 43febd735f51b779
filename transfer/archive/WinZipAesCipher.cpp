/*
 * Implements WinZip AES-256 for one entry at a time. The calls go in order: start, then encrypt or
 * decrypt any number of times, then finish. start derives the keys, gives the verifier, sets up
 * AES-256-ECB without padding and HMAC-SHA1, and resets the counter to 1. encrypt and decrypt XOR
 * a key stream that refill makes in batches of encrypted counter blocks. Both feed the HMAC the
 * encrypted form of the data. The counter and any unused key stream carry over between calls, so
 * the data may come in pieces of any length.
 */
#include "transfer/archive/WinZipAesCipher.h"

#include <algorithm>
#include <cstring>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace zel {
namespace {

constexpr int kIterations = 1000;
constexpr std::size_t kBlock = 16;
// Key stream made at a time: large enough for the AES instructions to run in a long batch, small
// enough to stay in the cache while it is XORed in.
constexpr std::size_t kStreamBlocks = 4096;

} // namespace

// Holds the OpenSSL handles, which are released together when the cipher is destroyed.
struct WinZipAesCipher::Crypto {
    EVP_CIPHER_CTX* aes = nullptr;
    EVP_MAC* mac = nullptr;
    EVP_MAC_CTX* hmac = nullptr;
    ~Crypto() {
        EVP_CIPHER_CTX_free(aes);
        EVP_MAC_CTX_free(hmac);
        EVP_MAC_free(mac);
    }
};

// The counter and key-stream buffers are 4096 × 16 = 64 KiB each, allocated once.
WinZipAesCipher::WinZipAesCipher()
    : crypto_(std::make_unique<Crypto>()), counters_(kStreamBlocks * kBlock),
      keyStream_(kStreamBlocks * kBlock) {}

WinZipAesCipher::~WinZipAesCipher() = default;

bool WinZipAesCipher::start(const std::string& password, const std::uint8_t* salt,
                            std::array<std::uint8_t, kVerifierLength>& verifier) {
    std::vector<std::uint8_t> keys = winZipAesKeys(password, salt, kKeyLength);
    if (keys.empty())
        return false;
    std::copy_n(keys.begin() + 2 * kKeyLength, kVerifierLength, verifier.begin());

    Crypto& c = *crypto_;
    // The AES and MAC handles are reused by later start calls; only the HMAC context is made anew
    // each time.
    if (!c.aes && !(c.aes = EVP_CIPHER_CTX_new()))
        return false;
    // With padding off, each 16-byte counter block encrypts to exactly 16 bytes, which refill
    // checks.
    if (EVP_EncryptInit_ex(c.aes, EVP_aes_256_ecb(), nullptr, keys.data(), nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(c.aes, 0) != 1)
        return false;
    if (!c.mac && !(c.mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr)))
        return false;
    EVP_MAC_CTX_free(c.hmac);
    if (!(c.hmac = EVP_MAC_CTX_new(c.mac)) || !startHmacSha1(c.hmac, keys.data() + kKeyLength, kKeyLength))
        return false;
    OPENSSL_cleanse(keys.data(), keys.size());
    // The counter starts again at 1 for every entry.
    counterLow_ = 1;
    counterHigh_ = 0;
    streamAt_ = streamEnd_ = 0;
    return true;
}

bool WinZipAesCipher::refill(std::size_t bytesWanted) {
    // 100 bytes wanted give 7 blocks, or 112 bytes, and the 12 left over serve the next piece.
    // Larger wants are capped at 4096 blocks, and applyKeyStream refills again as needed.
    const std::size_t blocks = std::min(kStreamBlocks, (bytesWanted + kBlock - 1) / kBlock);
    std::uint8_t* block = counters_.data();
    for (std::size_t b = 0; b < blocks; ++b, block += kBlock) {
        // Writes the counter little-endian: the low half goes into bytes 0–7 and the high half
        // into 8–15. Counter 1 gives 01 followed by fifteen zero bytes, and counter 256 gives 00
        // 01 followed by zeros.
        for (int i = 0; i < 8; ++i) {
            block[i] = static_cast<std::uint8_t>(counterLow_ >> (8 * i));
            block[8 + i] = static_cast<std::uint8_t>(counterHigh_ >> (8 * i));
        }
        if (++counterLow_ == 0)
            ++counterHigh_;
    }
    int out = 0;
    if (EVP_EncryptUpdate(crypto_->aes, keyStream_.data(), &out, counters_.data(),
                          static_cast<int>(blocks * kBlock)) != 1 ||
        out != static_cast<int>(blocks * kBlock))
        return false;
    streamAt_ = 0;
    streamEnd_ = blocks * kBlock;
    return true;
}

bool WinZipAesCipher::applyKeyStream(std::uint8_t* data, std::size_t n) {
    while (n > 0) {
        if (streamAt_ == streamEnd_ && !refill(n))
            return false;
        const std::size_t k = std::min(n, streamEnd_ - streamAt_);
        const std::uint8_t* ks = keyStream_.data() + streamAt_;
        std::size_t i = 0;
        // XORs 8 bytes at a time through memcpy, which needs no alignment; the remaining bytes are
        // done one by one.
        for (; i + 8 <= k; i += 8) {
            std::uint64_t a, b;
            std::memcpy(&a, data + i, 8);
            std::memcpy(&b, ks + i, 8);
            a ^= b;
            std::memcpy(data + i, &a, 8);
        }
        for (; i < k; ++i)
            data[i] ^= ks[i];
        data += k;
        n -= k;
        streamAt_ += k;
    }
    return true;
}

bool WinZipAesCipher::encrypt(std::uint8_t* data, std::size_t n) {
    // The HMAC always covers the encrypted form. encrypt authenticates after the XOR, and decrypt
    // authenticates before it.
    return applyKeyStream(data, n) && EVP_MAC_update(crypto_->hmac, data, n) == 1;
}

bool WinZipAesCipher::decrypt(std::uint8_t* data, std::size_t n) {
    return EVP_MAC_update(crypto_->hmac, data, n) == 1 && applyKeyStream(data, n);
}

bool WinZipAesCipher::finish(std::array<std::uint8_t, kMacLength>& code) {
    unsigned char full[EVP_MAX_MD_SIZE];
    std::size_t length = 0;
    // HMAC-SHA1 gives 20 bytes, and only the first 10 are kept.
    if (EVP_MAC_final(crypto_->hmac, full, &length, sizeof full) != 1 || length < kMacLength)
        return false;
    std::copy_n(full, kMacLength, code.begin());
    return true;
}

std::vector<std::uint8_t> winZipAesKeys(const std::string& password, const std::uint8_t* salt,
                                        std::size_t keyLength) {
    std::vector<std::uint8_t> keys(2 * keyLength + WinZipAesCipher::kVerifierLength);
    // One PBKDF2 run gives all the keys. For keyLength 32 it reads a 16-byte salt and yields 66
    // bytes: the AES key, the HMAC key and the 2-byte verifier.
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt,
                               static_cast<int>(keyLength / 2), kIterations, static_cast<int>(keys.size()),
                               keys.data()) != 1)
        keys.clear();
    return keys;
}

bool startHmacSha1(EVP_MAC_CTX* hmac, const std::uint8_t* key, std::size_t length) {
    // The digest name is a non-const array because OSSL_PARAM_construct_utf8_string takes char*. A
    // length of 0 lets it measure the string itself.
    char digest[] = "SHA1";
    OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                           OSSL_PARAM_construct_end()};
    return EVP_MAC_init(hmac, key, length, params) == 1;
}

bool randomSalt(std::uint8_t* salt, std::size_t n) {
    return RAND_bytes(salt, static_cast<int>(n)) == 1;
}

} // namespace zel
