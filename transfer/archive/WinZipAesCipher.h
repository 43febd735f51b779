// WinZip AES-256 encryption of one ZIP entry's data: the keys come from the password and a
// random salt (PBKDF2-HMAC-SHA1, 1000 rounds), the data is encrypted with AES-256 in WinZip's
// counter mode, and an HMAC-SHA1 of the encrypted bytes authenticates them.
//
// WinZip's counter is a 16-byte LITTLE-endian integer starting at 1, unlike the big-endian
// counter of OpenSSL's CTR mode; the key stream is made here from blocks of counter values
// encrypted with AES-256-ECB (which uses the processor's AES instructions) and XORed in.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <openssl/types.h>
#include <string>
#include <vector>

namespace zel {

class WinZipAesCipher {
  public:
    static constexpr std::size_t kSaltLength = 16;
    static constexpr std::size_t kVerifierLength = 2;
    static constexpr std::size_t kMacLength = 10;
    static constexpr std::size_t kKeyLength = 32;
    // Salt, verifier and code around the encrypted data of every entry.
    static constexpr std::size_t kOverhead = kSaltLength + kVerifierLength + kMacLength;

    WinZipAesCipher();
    ~WinZipAesCipher();
    WinZipAesCipher(const WinZipAesCipher&) = delete;
    WinZipAesCipher& operator=(const WinZipAesCipher&) = delete;

    // Derives the keys for one entry and gives its 2-byte password verifier. False when the
    // crypto library fails.
    bool start(const std::string& password, const std::uint8_t* salt,
               std::array<std::uint8_t, kVerifierLength>& verifier);
    // Encrypts in place, then authenticates the encrypted bytes. Any piece lengths.
    bool encrypt(std::uint8_t* data, std::size_t n);
    // Authenticates the encrypted bytes, then decrypts them in place.
    bool decrypt(std::uint8_t* data, std::size_t n);
    // The first 10 bytes of the HMAC-SHA1 of every encrypted byte given.
    bool finish(std::array<std::uint8_t, kMacLength>& code);

  private:
    bool applyKeyStream(std::uint8_t* data, std::size_t n);
    bool refill(std::size_t bytesWanted);

    struct Crypto;
    std::unique_ptr<Crypto> crypto_;
    std::uint64_t counterLow_ = 1, counterHigh_ = 0; // the next block's counter
    std::vector<std::uint8_t> counters_, keyStream_;
    std::size_t streamAt_ = 0, streamEnd_ = 0; // unused key stream left from the last piece
};

// The keys of one WinZip AES entry, in the order one derivation gives them: the AES key and the
// HMAC key, keyLength bytes each, then the 2-byte password verifier. They come from the password
// and a salt of keyLength / 2 bytes (PBKDF2-HMAC-SHA1, 1000 rounds); empty when the crypto
// library fails. Reading takes every key length (16, 24, 32); writing uses 32.
std::vector<std::uint8_t> winZipAesKeys(const std::string& password, const std::uint8_t* salt,
                                        std::size_t keyLength);
// Starts an HMAC-SHA1 in `hmac` with the given key; false when the crypto library fails.
bool startHmacSha1(EVP_MAC_CTX* hmac, const std::uint8_t* key, std::size_t length);

// A fresh random salt; false when the system's random source fails.
bool randomSalt(std::uint8_t* salt, std::size_t n);

} // namespace zel
