/*
 * Binds the two text record layouts to the shared field-list codec and gives 1-based access to
 * records in their files. readText and writeText place record m at (m-1) times the record size.
 * firstFree loads the whole file once and scans the decoded records. freeRecord reads a record,
 * clears only InUse and writes it back.
 */
#include "wellstore/TextRecords.h"

#include <cmath>

#include "wellstore/FileIO.h"
#include "wellstore/RecordCodec.h"

namespace zel {

void LithoTextRecord::encode(std::uint8_t* p) const {
    codec::encode(*this, p);
}

LithoTextRecord LithoTextRecord::decode(const std::uint8_t* p) {
    return codec::decode<LithoTextRecord>(p);
}

void EngTextRecord::encode(std::uint8_t* p) const {
    codec::encode(*this, p);
}

EngTextRecord EngTextRecord::decode(const std::uint8_t* p) {
    return codec::decode<EngTextRecord>(p);
}

// The fixed fields take 20 and 12 bytes before the text; kSize must stay in step with the byte
// offsets noted in each fields() list.
static_assert(20 + 512 == LithoTextRecord::kSize);
static_assert(12 + 80 == EngTextRecord::kSize);

std::int64_t textRecordCount(const std::filesystem::path& file, TextFile kind) {
    auto n = fileio::size(file);
    if (!n)
        return 0;
    // Rounds to the nearest count: an 1100-byte .ltxt file gives 1100/532 ≈ 2.07, so 2 records.
    return std::llround(static_cast<double>(*n) / static_cast<double>(textRecordSize(kind)));
}

namespace {

template <class R> Status readText(const std::filesystem::path& file, std::int64_t m, R& out) {
    // out is reset first, so a failed read leaves a blank record rather than the caller's old
    // data.
    out = R{};
    if (m < 1)
        return Status::invalidArgument("Bad text record number " + std::to_string(m));
    Bytes b;
    // Record 3 of an .etxt file starts at byte 2 * 92 = 184.
    Status s = fileio::readAt(file, static_cast<std::uint64_t>(m - 1) * R::kSize, R::kSize, b);
    if (s)
        out = R::decode(b.data());
    return s;
}

template <class R> Status writeText(const std::filesystem::path& file, std::int64_t m, const R& r) {
    if (m < 1)
        return Status::invalidArgument("Bad text record number " + std::to_string(m));
    Bytes b(R::kSize);
    r.encode(b.data());
    return fileio::writeAt(file, static_cast<std::uint64_t>(m - 1) * R::kSize, b);
}

template <class R> std::int64_t firstFree(const std::filesystem::path& file, TextFile kind) {
    std::int64_t count = textRecordCount(file, kind);
    Bytes b;
    // A failed read, or an empty file, skips the scan and falls through to count + 1.
    if (count > 0 && fileio::readAt(file, 0, static_cast<std::size_t>(count) * R::kSize, b)) {
        for (std::int64_t m = 1; m <= count; ++m) {
            R r = R::decode(b.data() + (m - 1) * R::kSize);
            // InUse of -1 marks a record as taken. Any other value, or a taken record with empty
            // text, counts as free.
            if (r.InUse != -1 || r.Text.empty())
                return m;
        }
    }
    return count + 1;
}

template <class R> Status freeRecord(const std::filesystem::path& file, std::int64_t m) {
    if (m <= 0)
        return Status::success();
    R r;
    Status s = readText(file, m, r);
    if (!s)
        return s;
    // Only InUse changes. The text stays in the file, and firstFree can hand this record out
    // again.
    r.InUse = 0;
    return writeText(file, m, r);
}

} // namespace

Status readLithoText(const std::filesystem::path& f, std::int64_t m, LithoTextRecord& out) {
    return readText(f, m, out);
}
Status writeLithoText(const std::filesystem::path& f, std::int64_t m, const LithoTextRecord& r) {
    return writeText(f, m, r);
}
Status readEngText(const std::filesystem::path& f, std::int64_t m, EngTextRecord& out) {
    return readText(f, m, out);
}
Status writeEngText(const std::filesystem::path& f, std::int64_t m, const EngTextRecord& r) {
    return writeText(f, m, r);
}

std::int64_t GetNextAvailableRecord(const std::filesystem::path& file, TextFile kind) {
    return kind == TextFile::Litho ? firstFree<LithoTextRecord>(file, kind)
                                   : firstFree<EngTextRecord>(file, kind);
}

Status FreeCurrentRecord(const std::filesystem::path& file, TextFile kind, std::int64_t m) {
    return kind == TextFile::Litho ? freeRecord<LithoTextRecord>(file, m)
                                   : freeRecord<EngTextRecord>(file, m);
}

} // namespace zel
