// The WinZip AES cipher against an entry 7-Zip wrote: with the key derivation and counter mode
// here, 7-Zip's encrypted bytes must decrypt to the deflate stream of the original file and carry
// the authentication code computed here. The entry is long enough for the little-endian counter to
// carry into its second byte and for the key stream to be refilled several times.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <zip.h>
#include <zlib.h>

#include "platform/testing/ToolRun.h"
#include "transfer/archive/WinZipAesCipher.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes inflateRaw(const Bytes& in) {
    z_stream z{};
    EXPECT_EQ(inflateInit2(&z, -15), Z_OK);
    Bytes out;
    Bytes buf(1 << 16);
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = buf.data();
        z.avail_out = static_cast<uInt>(buf.size());
        rc = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), buf.begin(), buf.end() - z.avail_out);
    }
    EXPECT_EQ(rc, Z_STREAM_END);
    inflateEnd(&z);
    return out;
}

// The stored bytes of the archive's only entry: salt, verifier, encrypted data, code.
Bytes storedBytesOf(const fs::path& archive) {
    int err = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &err);
    EXPECT_NE(z, nullptr);
    Bytes stored;
    if (!z)
        return stored;
    zip_file_t* f = zip_fopen_index(z, 0, ZIP_FL_ENCRYPTED);
    EXPECT_NE(f, nullptr) << zip_strerror(z);
    Bytes buf(1 << 16);
    for (zip_int64_t n; f && (n = zip_fread(f, buf.data(), buf.size())) > 0;)
        stored.insert(stored.end(), buf.begin(), buf.begin() + n);
    if (f)
        zip_fclose(f);
    zip_discard(z);
    return stored;
}

TEST(WinZipAesCipherTest, DecryptsAndAuthenticatesAnEntryOf7Zip) {
    ASSERT_TRUE(testing::haveTool("7z")) << "7z (Debian p7zip-full) is needed";
    testing::TempDir tmp;
    const std::string password = "Kn0wn-answer";
    // Noise of sixteen letters deflates to about half: some 7000 cipher blocks.
    std::mt19937 rng(11);
    std::string plain(200000, '\0');
    for (char& c : plain)
        c = static_cast<char>('a' + rng() % 16);
    std::ofstream(tmp.path() / "noise.bin", std::ios::binary) << plain;
    const fs::path archive = tmp.path() / "7z.zip";
    testing::ToolRun made =
        testing::runTool("cd " + testing::shellQuoted(tmp.path().string()) + " && 7z a -tzip -p" +
                         testing::shellQuoted(password) + " -mem=AES256 7z.zip noise.bin");
    ASSERT_EQ(made.status, 0) << made.out;

    Bytes stored = storedBytesOf(archive);
    constexpr std::size_t head = WinZipAesCipher::kSaltLength + WinZipAesCipher::kVerifierLength;
    ASSERT_GT(stored.size(), WinZipAesCipher::kOverhead + 4096 * 16);
    WinZipAesCipher cipher;
    std::array<std::uint8_t, WinZipAesCipher::kVerifierLength> verifier{};
    ASSERT_TRUE(cipher.start(password, stored.data(), verifier));
    EXPECT_TRUE(std::equal(verifier.begin(), verifier.end(), stored.begin() + WinZipAesCipher::kSaltLength));

    // Decrypted in pieces that cut the cipher blocks anywhere.
    Bytes data(stored.begin() + head, stored.end() - WinZipAesCipher::kMacLength);
    const std::size_t pieces[] = {1, 15, 17, 16, 4095, 70001};
    std::size_t at = 0;
    for (std::size_t i = 0; at < data.size(); ++i) {
        const std::size_t n = std::min(pieces[i % std::size(pieces)], data.size() - at);
        ASSERT_TRUE(cipher.decrypt(data.data() + at, n));
        at += n;
    }
    std::array<std::uint8_t, WinZipAesCipher::kMacLength> code{};
    ASSERT_TRUE(cipher.finish(code));
    EXPECT_TRUE(std::equal(code.begin(), code.end(), stored.end() - WinZipAesCipher::kMacLength));
    EXPECT_EQ(inflateRaw(data), Bytes(plain.begin(), plain.end()));
}

} // namespace
} // namespace zel
