/*
 * Turns one file into the stored bytes of an AES ZIP entry. The file is read in 1 MiB pieces at a
 * growing offset, and its CRC-32 and size are taken from exactly the bytes read. Each piece is
 * raw-deflated onto the end of a buffer that already holds the salt and the password verifier.
 * Once the whole deflate stream is in the buffer, it is encrypted in place and the 10-byte
 * authentication code is appended. Every call into the shared file layer holds `filesLock`, and
 * the stop flag is checked before each piece.
 */
#include "transfer/archive/AesEntryEncoder.h"

#include <algorithm>
#include <array>
#include <zlib.h>

#include "transfer/archive/WinZipAesCipher.h"

namespace zel {
namespace {

constexpr std::size_t kReadChunk = 1 << 20;

// Owns the z_stream so that deflateEnd runs on every early return; `open` is set only after
// deflateInit2 has succeeded, so a failed init is never ended.
struct Deflater {
    z_stream z{};
    bool open = false;
    ~Deflater() {
        if (open)
            deflateEnd(&z);
    }
};

// Deflates `in` (all of it, and the end of the stream when `last`) onto the end of `out`.
bool deflateInto(Deflater& d, const std::uint8_t* in, std::size_t n, bool last,
                 std::vector<std::uint8_t>& out) {
    d.z.next_in = const_cast<Bytef*>(in);
    d.z.avail_in = static_cast<uInt>(n);
    const int flush = last ? Z_FINISH : Z_NO_FLUSH;
    for (;;) {
        const std::size_t used = out.size();
        // The room is at least 64 KiB, so that the finishing call, which has no input left, still
        // has space for what deflate holds back. Each round grows `out`, then shrinks it to what
        // deflate actually wrote.
        const std::size_t room = std::max<std::size_t>(deflateBound(&d.z, d.z.avail_in), 1 << 16);
        out.resize(used + room);
        d.z.next_out = out.data() + used;
        d.z.avail_out = static_cast<uInt>(room);
        const int rc = deflate(&d.z, flush);
        out.resize(used + room - d.z.avail_out);
        if (rc == Z_STREAM_ERROR)
            return false;
        // Without `last`, the piece is done once all its input is taken and deflate left output
        // space unused, so it held nothing back; if the space filled up, another round adds more.
        // With `last`, rounds go on until Z_STREAM_END.
        if (last ? rc == Z_STREAM_END : d.z.avail_in == 0 && d.z.avail_out != 0)
            return true;
    }
}

} // namespace

EncodedEntry encodeAesEntry(FileSystem& files, std::mutex& filesLock, const std::filesystem::path& source,
                            const std::string& password, int compressionLevel,
                            const std::atomic<bool>& stop) {
    EncodedEntry e;
    std::unique_ptr<File> in;
    {
        std::lock_guard<std::mutex> lock(filesLock);
        if (Status s = files.open(source, OpenMode::Read, in); !s) {
            e.status = s;
            return e;
        }
        FileStatus info;
        // When the status call fails, `modified` keeps 0 and the entry is still encoded.
        if (files.status(source, info).ok())
            e.modified = info.modified;
    }
    // Releases the file under the lock because the file layer is shared, and empties `stored` so
    // that a failed entry carries no partial data.
    auto fail = [&](Status s) {
        std::lock_guard<std::mutex> lock(filesLock);
        in.reset();
        e.stored.clear();
        e.status = std::move(s);
        return std::move(e);
    };
    auto cannotEncode = [&](const char* what) {
        return fail(Status::ioError("Cannot " + std::string(what) + " " + source.string()));
    };

    std::array<std::uint8_t, WinZipAesCipher::kSaltLength> salt{};
    std::array<std::uint8_t, WinZipAesCipher::kVerifierLength> verifier{};
    WinZipAesCipher cipher;
    if (!randomSalt(salt.data(), salt.size()) || !cipher.start(password, salt.data(), verifier))
        return cannotEncode("encrypt");
    e.stored.assign(salt.begin(), salt.end());
    e.stored.insert(e.stored.end(), verifier.begin(), verifier.end());
    // With a 16-byte salt and a 2-byte verifier, the deflate stream starts at byte 18; only the
    // bytes from here on are encrypted and authenticated.
    const std::size_t dataStart = e.stored.size();

    Deflater d;
    // A negative window size gives raw deflate without the zlib header and trailer, which is the
    // form a ZIP entry holds; 8 is zlib's default memory level.
    if (deflateInit2(&d.z, compressionLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return cannotEncode("compress");
    d.open = true;
    std::vector<std::uint8_t> chunk(kReadChunk);
    uLong crc = crc32(0, nullptr, 0);
    for (;;) {
        if (stop.load(std::memory_order_relaxed))
            return fail(Status::cancelled("Stopped"));
        std::size_t got = 0;
        {
            std::lock_guard<std::mutex> lock(filesLock);
            // Reads at offset `e.size`, so the running size is both the read position and the byte
            // count.
            if (Status s = in->readAt(e.size, chunk.size(), chunk.data(), got); !s)
                return fail(Status::ioError("Cannot read " + source.string() + ": " + s.message()));
        }
        crc = crc32_z(crc, chunk.data(), got);
        e.size += got;
        // A short read is the file's end as it is now; what was read is what is stored.
        const bool last = got < chunk.size();
        if (!deflateInto(d, chunk.data(), got, last, e.stored))
            return cannotEncode("compress");
        if (last)
            break;
    }
    {
        std::lock_guard<std::mutex> lock(filesLock);
        in.reset();
    }
    e.crc = static_cast<std::uint32_t>(crc);

    std::array<std::uint8_t, WinZipAesCipher::kMacLength> code{};
    // The whole deflate stream is encrypted in one call, after compression has ended. The code
    // covers only the encrypted bytes, not the salt or the verifier.
    if (!cipher.encrypt(e.stored.data() + dataStart, e.stored.size() - dataStart) || !cipher.finish(code))
        return cannotEncode("encrypt");
    e.stored.insert(e.stored.end(), code.begin(), code.end());
    return e;
}

} // namespace zel
