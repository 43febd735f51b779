/*
 * Moves depth records between memory and the data file. encode and decode hand the field list of
 * DepthRecord::fields to the codec. The run functions turn a 1-based record number into a byte
 * offset and make one readAt or writeAt for the whole run.
 */
#include "wellstore/DepthRecord.h"

#include "wellstore/FileIO.h"
#include "wellstore/RecordCodec.h"

namespace zel {

void DepthRecord::encode(std::uint8_t* p) const {
    codec::encode(*this, p);
}

DepthRecord DepthRecord::decode(const std::uint8_t* p) {
    return codec::decode<DepthRecord>(p);
}

// Spare10 starts at 46 and is 10 bytes long, so the field table ends exactly at kSize.
static_assert(46 + 10 == DepthRecord::kSize);

Status readDepthRecords(const std::filesystem::path& dataPath, std::int64_t firstRecord, std::size_t count,
                        std::vector<DepthRecord>& out) {
    // Filled before the check, so on any failure out still holds count default records.
    out.assign(count, DepthRecord{});
    if (firstRecord < 1)
        return Status::invalidArgument("Bad record number " + std::to_string(firstRecord));
    Bytes b;
    // Record 3 starts at (3 - 1) x 56 = 112.
    Status s = fileio::readAt(dataPath, static_cast<std::uint64_t>(firstRecord - 1) * DepthRecord::kSize,
                              count * DepthRecord::kSize, b);
    if (!s)
        return s;
    for (std::size_t i = 0; i < count; ++i)
        out[i] = DepthRecord::decode(b.data() + i * DepthRecord::kSize);
    return s;
}

Status writeDepthRecords(const std::filesystem::path& dataPath, std::int64_t firstRecord,
                         const std::vector<DepthRecord>& records) {
    if (firstRecord < 1)
        return Status::invalidArgument("Bad record number " + std::to_string(firstRecord));
    Bytes b(records.size() * DepthRecord::kSize);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].encode(b.data() + i * DepthRecord::kSize);
    return fileio::writeAt(dataPath, static_cast<std::uint64_t>(firstRecord - 1) * DepthRecord::kSize, b);
}

} // namespace zel
