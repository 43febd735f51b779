/*
 * Reads and writes runs of 4-byte little-endian floats in a curve file, addressed by sample index.
 * Sample i starts at byte 4·i. A negative index is refused before the file is touched.
 */
#include "wellstore/CurveFile.h"

#include <bit>
#include <cstring>

#include "wellstore/Coding.h"
#include "wellstore/FileIO.h"

namespace zel {

Status readCurveSamples(const std::filesystem::path& file, std::int64_t first, std::size_t count,
                        std::vector<float>& out) {
    // out holds count zeros before any check, so a failed read still leaves it that size.
    out.assign(count, 0.0f);
    if (first < 0)
        return Status::invalidArgument("Bad sample index " + std::to_string(first));
    Bytes b;
    // For example, first = 10 and count = 5 read bytes 40 to 59.
    Status s = fileio::readAt(file, static_cast<std::uint64_t>(first) * 4, count * 4, b);
    if (!s)
        return s;
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(out.data(), b.data(), count * 4); // the file's layout is the host's
    else
        for (std::size_t i = 0; i < count; ++i)
            out[i] = getF32(b.data() + 4 * i);
    return s;
}

Status writeCurveSamples(const std::filesystem::path& file, std::int64_t first,
                         const std::vector<float>& samples) {
    if (first < 0)
        return Status::invalidArgument("Bad sample index " + std::to_string(first));
    // Samples are encoded byte by byte through putF32, so the file stays little-endian on any
    // host.
    Bytes b(samples.size() * 4);
    for (std::size_t i = 0; i < samples.size(); ++i)
        putF32(b.data() + 4 * i, samples[i]);
    return fileio::writeAt(file, static_cast<std::uint64_t>(first) * 4, b);
}

} // namespace zel
