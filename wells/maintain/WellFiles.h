// Whole files of a well as the maintenance operations read and change them in memory before
// they rewrite the file set in one step (wellstore/FileSetRewrite.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>

#include "platform/Status.h"
#include "wellstore/Coding.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/TextRecords.h"
#include "wellstore/WellSession.h"

namespace zel::maintain {

// The header file's bytes with the depth range set; the rest of the header stays as it is on
// disk, byte for byte.
Status headerWithRange(const WellSession& session, double top, double bottom, Bytes& out);

// The curve files of the well's non-blank slots that exist, each once.
std::vector<std::filesystem::path> slotCurveFiles(const WellSession& session);

// Record k (0-based step) of a data file's bytes; blank past the end.
DepthRecord recordAt(const Bytes& data, std::int64_t k);
void putRecord(Bytes& data, std::int64_t k, const DepthRecord& r);

// The text records the steps of a data file's bytes link to, outside the steps [first, last].
struct TextLinks {
    std::set<std::int64_t> litho, eng;
};
TextLinks linksOutside(const Bytes& data, std::int64_t first, std::int64_t last);

// A text file held in memory while records are marked free in it.
struct TextFileEdit {
    std::filesystem::path path;
    TextFile kind;
    Bytes bytes;
    bool loaded = false, changed = false;

    TextFileEdit(std::filesystem::path p, TextFile k) : path(std::move(p)), kind(k) {}
    // Marks record m (1-based) free (InUse 0), keeping its text; records past the end of the file
    // are free already.
    Status free(std::int64_t m);
};

// The bytes of a float sample.
void putSample(Bytes& curve, std::int64_t index, float value);

} // namespace zel::maintain
