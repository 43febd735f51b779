/*
 * Pads print lines to the next 14-column zone and saves an in-memory ANSI text file in one write.
 */
#include "export/TextLines.h"

#include <cstdint>

#include "wellstore/FileIO.h"

namespace zel {

PrintLine& PrintLine::nextZone() {
    padToNextZone(text_, kZoneWidth);
    return *this;
}

Status AnsiTextFile::save(const std::filesystem::path& path) const {
    return fileio::writeWhole(path, reinterpret_cast<const std::uint8_t*>(data_.data()), data_.size());
}

} // namespace zel
