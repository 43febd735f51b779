/*
 * Lays out the byte records of a ZIP archive whose entries are WinZip AES-encrypted, with every
 * field little-endian as the format requires. Local and central headers share putCommon and differ
 * in their extra fields. Each header carries the AES extra field, which records deflate as the
 * real method behind method 99. A zip64 extra field is added only when a size or offset reaches
 * the ZipLimits thresholds. appendEndRecords adds the zip64 end record and its locator only when
 * the count, the size or the offset needs them. dosDateTime packs a time into the two DOS fields
 * the headers hold.
 */
#include "transfer/archive/ZipRecords.h"

#include <ctime>

namespace zel {
namespace {

// Naming Unix as the maker tells readers such as entryInfo to read the mode in the upper 16 bits
// of the external attributes.
constexpr std::uint16_t kVersionMadeBy = (3 << 8) | 63; // Unix, format version 6.3
constexpr std::uint16_t kVersionNeeded = 51;            // AES encryption
constexpr std::uint16_t kMethodAes = 99, kMethodDeflate = 8;
constexpr std::uint16_t kFlagEncrypted = 1 << 0, kFlagUtf8 = 1 << 11;
constexpr std::uint16_t kZip64Extra = 0x0001, kAesExtra = 0x9901;
constexpr std::uint8_t kStrength256 = 3;
constexpr std::uint32_t kAllOnes32 = 0xFFFFFFFFu;
constexpr std::uint16_t kAllOnes16 = 0xFFFFu;

// Low byte first: 0x9901 is written as 01 99.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put64(std::vector<std::uint8_t>& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Whether the bytes are UTF-8 with at least one non-ASCII character: only then is the name
// flagged as UTF-8 (plain ASCII reads the same in every code page).
bool needsUtf8Flag(const std::string& s) {
    // The lead byte gives the count of continuation bytes: 0xxxxxxx gives 0, 110xxxxx gives 1,
    // 1110xxxx gives 2 and 11110xxx gives 3. Anything else, such as a stray continuation byte,
    // gives 4 and means the string is not UTF-8.
    bool nonAscii = false;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 4;
        // This catches a sequence cut short by the end: "\xC3" alone has i = 0 and more = 1, and 1
        // >= 1 rejects it.
        if (more == 4 || i + more >= s.size())
            return false;
        for (std::size_t k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2)
                return false;
        nonAscii = nonAscii || more > 0;
        i += more + 1;
    }
    return nonAscii;
}

std::uint16_t flagsOf(const ZipEntryRecord& e) {
    // Bit 0 is always set, since every entry is encrypted. Level 1 gives 0x0001 | (2 << 1) =
    // 0x0005, and a non-ASCII UTF-8 name makes it 0x0805.
    std::uint16_t flags = kFlagEncrypted;
    // Deflate's option bits: 2 fast (levels 1, 2), 1 maximum (8, 9), 0 normal.
    if (e.compressionLevel <= 2)
        flags |= 2 << 1;
    else if (e.compressionLevel >= 8)
        flags |= 1 << 1;
    if (needsUtf8Flag(e.name))
        flags |= kFlagUtf8;
    return flags;
}

// 4 bytes of header (id, then a length of 7) plus 7 bytes of data: the AE kind, the vendor "AE",
// strength 3 for 256-bit keys, and the actual method, deflate.
void putAesExtra(std::vector<std::uint8_t>& out, const ZipEntryRecord& e) {
    put16(out, kAesExtra);
    put16(out, 7);
    put16(out, static_cast<std::uint16_t>(e.kind));
    out.push_back('A');
    out.push_back('E');
    out.push_back(kStrength256);
    put16(out, kMethodDeflate);
}

std::uint32_t crcOf(const ZipEntryRecord& e) {
    return e.kind == WinZipAesKind::Ae1 ? e.crc : 0;
}

// The fields the local and the central header share, from the version needed to the name length.
void putCommon(std::vector<std::uint8_t>& out, const ZipEntryRecord& e, std::uint32_t size32,
               std::uint32_t compressed32) {
    put16(out, kVersionNeeded);
    put16(out, flagsOf(e));
    put16(out, kMethodAes);
    put16(out, e.dosTime);
    put16(out, e.dosDate);
    put32(out, crcOf(e));
    put32(out, compressed32);
    put32(out, size32);
    put16(out, static_cast<std::uint16_t>(e.name.size()));
}

// The limit is inclusive: with the default, a value of exactly 0xFFFFFFFF is also written as all
// ones, because that value means "see zip64" to readers.
std::uint32_t field32(std::uint64_t v, const ZipLimits& limits) {
    return v >= limits.zip64From ? kAllOnes32 : static_cast<std::uint32_t>(v);
}

} // namespace

// Time is hour << 11 | minute << 5 | second / 2, which keeps two-second steps, so 14:30:45 gives
// 28672 + 960 + 22 = 29654. Date is (year − 1980) << 9 | month << 5 | day, so tm_year 124 gives a
// year field of 44.
void dosDateTime(std::int64_t seconds, std::uint16_t& time, std::uint16_t& date) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // tm_year counts from 1900, so 80 is the DOS epoch; the date written is year field 0, month 1,
    // day 1.
    if (!localtime_r(&t, &tm) || tm.tm_year < 80) {
        time = 0;
        date = (1 << 5) | 1;
        return;
    }
    // 207 is the last year the 7-bit field holds (127); the clamp is 23:59:58 (29 two-second
    // steps) on day 31 of month 12.
    if (tm.tm_year > 207) {
        time = static_cast<std::uint16_t>((23 << 11) | (59 << 5) | 29);
        date = static_cast<std::uint16_t>((127 << 9) | (12 << 5) | 31);
        return;
    }
    time = static_cast<std::uint16_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
    date = static_cast<std::uint16_t>(((tm.tm_year - 80) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
}

void appendLocalHeader(std::vector<std::uint8_t>& out, const ZipEntryRecord& e, const ZipLimits& limits) {
    // A local header with a zip64 record carries both sizes there, whichever is too large.
    const bool zip64 = e.size >= limits.zip64From || e.compressedSize >= limits.zip64From;
    put32(out, 0x04034b50);
    putCommon(out, e, zip64 ? kAllOnes32 : static_cast<std::uint32_t>(e.size),
              zip64 ? kAllOnes32 : static_cast<std::uint32_t>(e.compressedSize));
    // The extra length is 11 for the AES field, plus 20 for a zip64 field (a 4-byte header and two
    // 8-byte sizes).
    put16(out, static_cast<std::uint16_t>(11 + (zip64 ? 20 : 0)));
    out.insert(out.end(), e.name.begin(), e.name.end());
    if (zip64) {
        put16(out, kZip64Extra);
        put16(out, 16);
        put64(out, e.size);
        put64(out, e.compressedSize);
    }
    putAesExtra(out, e);
}

void appendCentralHeader(std::vector<std::uint8_t>& out, const ZipEntryRecord& e, const ZipLimits& limits) {
    // Unlike the local header, the central header sends only the fields that overflow to zip64,
    // and the offset can be one of them.
    const std::uint32_t size32 = field32(e.size, limits), compressed32 = field32(e.compressedSize, limits),
                        offset32 = field32(e.offset, limits);
    // The zip64 record holds exactly the fields written as all ones, in this order.
    std::vector<std::uint8_t> zip64;
    if (size32 == kAllOnes32)
        put64(zip64, e.size);
    if (compressed32 == kAllOnes32)
        put64(zip64, e.compressedSize);
    if (offset32 == kAllOnes32)
        put64(zip64, e.offset);
    put32(out, 0x02014b50);
    put16(out, kVersionMadeBy);
    putCommon(out, e, size32, compressed32);
    // For example, a size over the limit with the other values small gives an 8-byte zip64 body
    // and a length of 11 + 4 + 8 = 23.
    put16(out, static_cast<std::uint16_t>(11 + (zip64.empty() ? 0 : 4 + zip64.size())));
    put16(out, 0); // comment length
    put16(out, 0); // disk
    put16(out, 0); // internal attributes
    // The mode fills the upper 16 bits, for example 0100644 for a regular file, and the DOS
    // attributes in the lower 16 bits stay 0.
    put32(out, e.unixMode << 16);
    put32(out, offset32);
    out.insert(out.end(), e.name.begin(), e.name.end());
    if (!zip64.empty()) {
        put16(out, kZip64Extra);
        put16(out, static_cast<std::uint16_t>(zip64.size()));
        out.insert(out.end(), zip64.begin(), zip64.end());
    }
    putAesExtra(out, e);
}

void appendEndRecords(std::vector<std::uint8_t>& out, std::uint64_t entries, std::uint64_t directoryOffset,
                      std::uint64_t directorySize, std::uint64_t at, const ZipLimits& limits) {
    // The count check is inclusive as well: with the default 0xFFFF, 70000 entries, or exactly
    // 65535, write 0xFFFF in both count fields, and the real count goes into the zip64 record.
    const bool manyEntries = entries >= limits.zip64EntriesFrom;
    const std::uint32_t offset32 = field32(directoryOffset, limits), size32 = field32(directorySize, limits);
    if (manyEntries || offset32 == kAllOnes32 || size32 == kAllOnes32) {
        put32(out, 0x06064b50);
        put64(out, 44); // the size of the rest of this record
        put16(out, kVersionMadeBy);
        put16(out, 45); // zip64
        put32(out, 0);  // this disk
        put32(out, 0);  // the directory's disk
        put64(out, entries);
        put64(out, entries);
        put64(out, directorySize);
        put64(out, directoryOffset);
        put32(out, 0x07064b50);
        put32(out, 0);  // the zip64 end record's disk
        // The zip64 end record is the first thing appended, so `at` is its own offset.
        put64(out, at); // where the zip64 end record begins
        put32(out, 1);  // disks
    }
    const std::uint16_t entries16 = manyEntries ? kAllOnes16 : static_cast<std::uint16_t>(entries);
    put32(out, 0x06054b50);
    // This disk and the directory's disk are both 0.
    put16(out, 0);
    put16(out, 0);
    put16(out, entries16);
    put16(out, entries16);
    put32(out, size32);
    put32(out, offset32);
    put16(out, 0); // comment length
}

} // namespace zel
