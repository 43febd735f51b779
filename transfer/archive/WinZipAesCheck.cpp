/*
 * Checks a WinZip AES entry's authentication code straight from its stored bytes, with nothing
 * decrypted. The entry is opened raw and read in 64 KiB pieces. The first salt-plus-verifier bytes
 * give the keys and the password check. Everything after them goes into an HMAC-SHA1, except the
 * last 10 bytes, which are held back as the stored code. After reading, the byte count must equal
 * the entry's compressed size and the truncated HMAC must match those 10 bytes.
 */
#include "transfer/archive/WinZipAesCheck.h"

#include <cstring>
#include <memory>
#include <openssl/evp.h>
#include <vector>

#include "transfer/archive/WinZipAesCipher.h"

namespace zel {
namespace {

constexpr std::size_t kVerifierLength = WinZipAesCipher::kVerifierLength;
constexpr std::size_t kMacLength = WinZipAesCipher::kMacLength;

struct MacDeleter {
    void operator()(EVP_MAC* m) const { EVP_MAC_free(m); }
    void operator()(EVP_MAC_CTX* c) const { EVP_MAC_CTX_free(c); }
};

} // namespace

bool winZipAesMacMatches(zip_t* archive, zip_uint64_t index, zip_uint16_t encryptionMethod,
                         const std::string& password) {
    std::size_t keyLength = 0;
    // The salt is half the key: 8, 12 or 16 bytes for AES-128, -192 and -256.
    switch (encryptionMethod) {
    case ZIP_EM_AES_128:
        keyLength = 16;
        break;
    case ZIP_EM_AES_192:
        keyLength = 24;
        break;
    case ZIP_EM_AES_256:
        keyLength = 32;
        break;
    default:
        return false;
    }
    const std::size_t saltLength = keyLength / 2;

    // The stored bytes: salt, password verifier, encrypted data, authentication code.
    zip_file_t* f = zip_fopen_index(archive, index, ZIP_FL_ENCRYPTED);
    if (!f)
        return false;
    std::vector<unsigned char> head(saltLength + kVerifierLength);
    std::vector<unsigned char> tail; // the last bytes read, held back until the end is known
    std::unique_ptr<EVP_MAC, MacDeleter> mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
    std::unique_ptr<EVP_MAC_CTX, MacDeleter> ctx(mac ? EVP_MAC_CTX_new(mac.get()) : nullptr);
    // When HMAC cannot be set up, the loop never runs and the result below is false.
    bool ok = ctx != nullptr;
    std::size_t got = 0;
    zip_uint64_t total = 0;
    std::vector<unsigned char> buf(1 << 16);
    bool started = false;
    while (ok) {
        // The library may report an error after the last byte (it checks a CRC of the stored
        // bytes too); what counts is that every stored byte arrives.
        zip_int64_t n = zip_fread(f, buf.data(), buf.size());
        // A result of zero or below ends the reading, whether at the end or on an error. The size
        // comparison after the loop decides which.
        if (n <= 0)
            break;
        total += static_cast<zip_uint64_t>(n);
        std::size_t k = static_cast<std::size_t>(n), at = 0;
        // The salt and verifier may be split across reads, so they are collected byte by byte
        // until `head` is full.
        while (at < k && got < head.size())
            head[got++] = buf[at++];
        if (got < head.size())
            continue;
        if (!started) {
            const std::vector<std::uint8_t> keys = winZipAesKeys(password, head.data(), keyLength);
            // The keys come in the order AES key, HMAC key, verifier, so the verifier sits at 2 *
            // keyLength. A mismatch there means a wrong password. The AES key is not used here.
            ok = !keys.empty() &&
                 std::memcmp(keys.data() + 2 * keyLength, head.data() + saltLength, kVerifierLength) == 0 &&
                 startHmacSha1(ctx.get(), keys.data() + keyLength, keyLength);
            started = true;
        }
        tail.insert(tail.end(), buf.begin() + static_cast<std::ptrdiff_t>(at), buf.begin() + n);
        // Only the newest 10 bytes stay in `tail`. For example, with a 16-byte salt and 110 bytes
        // after the head, 100 are fed to the HMAC and 10 are kept.
        if (tail.size() > kMacLength) {
            std::size_t feed = tail.size() - kMacLength;
            ok = ok && EVP_MAC_update(ctx.get(), tail.data(), feed) == 1;
            tail.erase(tail.begin(), tail.begin() + static_cast<std::ptrdiff_t>(feed));
        }
    }
    zip_fclose(f);
    zip_stat_t st;
    zip_stat_init(&st);
    // The count must match the compressed size, so a read that stopped early never passes.
    if (zip_stat_index(archive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_COMP_SIZE) ||
        st.comp_size != total)
        return false;
    // `started` stays false when the entry is shorter than its salt and verifier.
    if (!ok || !started || tail.size() != kMacLength)
        return false;
    unsigned char computed[EVP_MAX_MD_SIZE];
    std::size_t length = 0;
    if (EVP_MAC_final(ctx.get(), computed, &length, sizeof computed) != 1 || length < kMacLength)
        return false;
    return std::memcmp(computed, tail.data(), kMacLength) == 0;
}

} // namespace zel
