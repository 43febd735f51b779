/*
 * Helpers for maintenance operations that hold whole well files as Bytes. These operations patch
 * the files in memory and then hand them to a file-set rewrite. Records and samples are addressed
 * by 0-based index. Reads past the end give blanks, and writes past the end grow the buffer with
 * zero bytes. TextFileEdit loads its file on the first free and records whether anything changed.
 */
#include "wells/maintain/WellFiles.h"

#include <algorithm>

#include "wellstore/FileIO.h"
#include "wellstore/WellHeader.h"

namespace zel::maintain {

Status headerWithRange(const WellSession& session, double top, double bottom, Bytes& out) {
    if (Status s = fileio::readWhole(session.headerPath, out); !s)
        return s;
    // The size check guarantees that both depth offsets below lie inside the buffer.
    if (out.size() != WellHeader::kSize)
        return Status::corruption("The header file is damaged: " + session.headerPath.string() + " holds " +
                                  std::to_string(out.size()) + " bytes instead of 2859");
    putF32(out.data() + header_offsets::TopDepth, static_cast<float>(top));
    putF32(out.data() + header_offsets::BottomDepth, static_cast<float>(bottom));
    return Status::success();
}

std::vector<std::filesystem::path> slotCurveFiles(const WellSession& session) {
    std::vector<std::filesystem::path> files;
    for (const std::string& ext : session.curveExtensions) {
        if (ext.empty())
            continue;
        std::filesystem::path p = session.file(ext);
        // Two slots with the same extension give the file once, so callers such as extendWell
        // append to it only once.
        if (fileio::exists(p) && std::find(files.begin(), files.end(), p) == files.end())
            files.push_back(p);
    }
    return files;
}

DepthRecord recordAt(const Bytes& data, std::int64_t k) {
    const std::size_t at = static_cast<std::size_t>(k) * DepthRecord::kSize;
    // A negative k or a record reaching past the data gives a default record, not a read out of
    // range.
    if (k < 0 || at + DepthRecord::kSize > data.size())
        return DepthRecord{};
    return DepthRecord::decode(data.data() + at);
}

void putRecord(Bytes& data, std::int64_t k, const DepthRecord& r) {
    const std::size_t at = static_cast<std::size_t>(k) * DepthRecord::kSize;
    // Writing past the end leaves any records between the old end and k as zero bytes.
    if (data.size() < at + DepthRecord::kSize)
        data.resize(at + DepthRecord::kSize, 0);
    r.encode(data.data() + at);
}

TextLinks linksOutside(const Bytes& data, std::int64_t first, std::int64_t last) {
    TextLinks links;
    // Only whole records are counted; trailing bytes of a torn record are ignored.
    const auto n = static_cast<std::int64_t>(data.size() / DepthRecord::kSize);
    for (std::int64_t k = 0; k < n; ++k) {
        if (k >= first && k <= last)
            continue;
        DepthRecord r = recordAt(data, k);
        if (r.LithoTextRecNo > 0)
            links.litho.insert(r.LithoTextRecNo);
        for (auto e : r.EngTextRecNo)
            if (e > 0)
                links.eng.insert(e);
    }
    return links;
}

Status TextFileEdit::free(std::int64_t m) {
    if (m < 1)
        return Status::success();
    if (!loaded) {
        // A missing file leaves the bytes empty, so every later free finds its record past the end
        // and changes nothing.
        if (fileio::exists(path))
            if (Status s = fileio::readWhole(path, bytes); !s)
                return s;
        loaded = true;
    }
    // Record m starts at (m − 1) times the record size, so with m = 3 it starts two records in;
    // its first two bytes hold InUse.
    const std::size_t at = static_cast<std::size_t>(m - 1) * textRecordSize(kind);
    if (at + 2 > bytes.size())
        return Status::success();
    putI16(bytes.data() + at, 0);
    changed = true;
    return Status::success();
}

void putSample(Bytes& curve, std::int64_t index, float value) {
    // Samples are four-byte floats; index 0 is the first.
    const std::size_t at = static_cast<std::size_t>(index) * 4;
    if (curve.size() < at + 4)
        curve.resize(at + 4, 0);
    putF32(curve.data() + at, value);
}

} // namespace zel::maintain
