// One entry of an AES archive made ready to write: the file read through the file layer,
// raw-deflated, its CRC taken, and the deflate stream encrypted with WinZip AES-256. Runs on a
// worker thread; the file layer is shared with the thread that writes the archive, so every call
// into it is made under `filesLock`.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Status.h"

namespace zel {

struct EncodedEntry {
    Status status;                    // a failure names the file
    std::vector<std::uint8_t> stored; // salt, verifier, encrypted deflate stream, authentication code
    std::uint32_t crc = 0;            // of the bytes read
    std::uint64_t size = 0;           // the bytes read: a file that grows or shrinks meanwhile is
                                      // stored as it was read, never with a stale size
    std::int64_t modified = 0;        // seconds since 1970
};

// Encodes the file at `source`. Gives up with a cancelled status as soon as `stop` is set.
EncodedEntry encodeAesEntry(FileSystem& files, std::mutex& filesLock, const std::filesystem::path& source,
                            const std::string& password, int compressionLevel, const std::atomic<bool>& stop);

} // namespace zel
