#include "wellstore/DepthRecord.h"

#include "wellstore/FileIO.h"

namespace zel {

void DepthRecord::encode(std::uint8_t* p) const {
    p[0] = LithUpper;
    p[1] = LithLower;
    for (int i = 0; i < 3; ++i)
        p[2 + i] = SymbolsUpper[i];
    for (int i = 0; i < 3; ++i)
        p[5 + i] = SymbolsLower[i];
    putI16(p + 8, LithoTextRecNo);
    for (int i = 0; i < 4; ++i)
        putI16(p + 10 + 2 * i, EngTextRecNo[i]);
    p[18] = OilStain;
    p[19] = PercentPorosity;
    p[20] = PorosityType;
    p[21] = GrainSize;
    p[22] = Sorting;
    p[23] = Roundness;
    p[24] = SneiderIndex;
    Spare5.encode(p + 25);
    DepthText.encode(p + 30);
    TopMark.encode(p + 36);
    BottomMark.encode(p + 43);
    Spare10.encode(p + 46);
}

DepthRecord DepthRecord::decode(const std::uint8_t* p) {
    DepthRecord r;
    r.LithUpper = p[0];
    r.LithLower = p[1];
    for (int i = 0; i < 3; ++i)
        r.SymbolsUpper[i] = p[2 + i];
    for (int i = 0; i < 3; ++i)
        r.SymbolsLower[i] = p[5 + i];
    r.LithoTextRecNo = getI16(p + 8);
    for (int i = 0; i < 4; ++i)
        r.EngTextRecNo[i] = getI16(p + 10 + 2 * i);
    r.OilStain = p[18];
    r.PercentPorosity = p[19];
    r.PorosityType = p[20];
    r.GrainSize = p[21];
    r.Sorting = p[22];
    r.Roundness = p[23];
    r.SneiderIndex = p[24];
    r.Spare5.decode(p + 25);
    r.DepthText.decode(p + 30);
    r.TopMark.decode(p + 36);
    r.BottomMark.decode(p + 43);
    r.Spare10.decode(p + 46);
    return r;
}

static_assert(46 + 10 == DepthRecord::kSize);

Status readDepthRecords(const std::filesystem::path& dataPath, std::int64_t firstRecord, std::size_t count,
                        std::vector<DepthRecord>& out) {
    out.assign(count, DepthRecord{});
    if (firstRecord < 1)
        return Status::failure("Bad record number " + std::to_string(firstRecord));
    Bytes b;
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
        return Status::failure("Bad record number " + std::to_string(firstRecord));
    Bytes b(records.size() * DepthRecord::kSize);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].encode(b.data() + i * DepthRecord::kSize);
    return fileio::writeAt(dataPath, static_cast<std::uint64_t>(firstRecord - 1) * DepthRecord::kSize, b);
}

} // namespace zel
