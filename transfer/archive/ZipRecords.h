// The records of a ZIP archive whose entries are deflated and encrypted with WinZip AES-256:
// local headers, central directory headers and the end records, zip64 ones included, as bytes.
// Sizes and CRC are known before an entry's local header is written, so no entry has a data
// descriptor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// Where the zip64 records begin: a size or offset of at least `zip64From`, or an entry count of
// at least `zip64EntriesFrom`, is written as the 32- or 16-bit field's all-ones value with the
// real one in a zip64 record. The defaults are the format's own; tests lower them to send a
// small archive through the zip64 records.
struct ZipLimits {
    std::uint64_t zip64From = 0xFFFFFFFFu;
    std::uint64_t zip64EntriesFrom = 0xFFFFu;
};

// The AES kinds: AE-1 keeps the CRC of the plain data; AE-2 stores 0 instead, since the CRC of a
// few bytes nearly gives them away.
enum class WinZipAesKind : std::uint16_t { Ae1 = 1, Ae2 = 2 };

struct ZipEntryRecord {
    std::string name; // UTF-8, "/"-separated
    WinZipAesKind kind = WinZipAesKind::Ae1;
    std::uint32_t crc = 0;            // of the plain data; written only for AE-1
    std::uint64_t size = 0;           // plain
    std::uint64_t compressedSize = 0; // as stored: salt, verifier, encrypted deflate stream, code
    std::uint64_t offset = 0;         // of the local header
    std::uint16_t dosTime = 0, dosDate = 0;
    std::uint32_t unixMode = 0100644; // the type and permission bits of a regular file
    int compressionLevel = 1;         // recorded in the flags as deflate's speed option
};

// DOS date and time of a modification time in seconds since 1970, in local time as archivers
// show it; before 1980 clamps to 1980-01-01 00:00, after 2107 to its last day.
void dosDateTime(std::int64_t seconds, std::uint16_t& time, std::uint16_t& date);

void appendLocalHeader(std::vector<std::uint8_t>& out, const ZipEntryRecord& e, const ZipLimits& limits);
void appendCentralHeader(std::vector<std::uint8_t>& out, const ZipEntryRecord& e, const ZipLimits& limits);
// The end of the archive: the zip64 end record and its locator when needed, then the end record.
// `at` is the offset the bytes will be written at, just after the central directory.
void appendEndRecords(std::vector<std::uint8_t>& out, std::uint64_t entries, std::uint64_t directoryOffset,
                      std::uint64_t directorySize, std::uint64_t at, const ZipLimits& limits);

} // namespace zel
