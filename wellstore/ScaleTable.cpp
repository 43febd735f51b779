/*
 * Converts the scale table to and from its fixed 4050-byte image, and reads or writes it as a
 * whole file. decode pads short input with zeros and ignores bytes past kSize, so a truncated file
 * still gives a full table.
 */
#include "wellstore/ScaleTable.h"

#include <algorithm>

#include "wellstore/FileIO.h"

namespace zel {

Bytes ScaleTable::encode() const {
    Bytes b(kSize);
    encodeTexts(cells, b.data());
    return b;
}

ScaleTable ScaleTable::decode(const Bytes& in) {
    Bytes b(kSize, 0);
    // Copies at most kSize bytes. A 100-byte input fills the first 100 bytes and leaves the rest
    // zero.
    std::copy(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(std::min(in.size(), kSize)), b.begin());
    ScaleTable t;
    decodeTexts(t.cells, b.data());
    return t;
}

Status readScaleTable(const std::filesystem::path& file, ScaleTable& out) {
    Bytes b;
    Status s = fileio::readAt(file, 0, ScaleTable::kSize, b);
    if (s)
        out = ScaleTable::decode(b);
    return s;
}

Status writeScaleTable(const std::filesystem::path& file, const ScaleTable& t) {
    return fileio::writeWhole(file, t.encode());
}

} // namespace zel
