/*
 * Reads the text links out of a step's record and converts depths to and from keys in hundredths
 * of the depth unit.
 */
#include "office/WellParts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "wellstore/DepthRecord.h"

namespace zel::office {

std::vector<TextKey> textLinks(const Bytes& record) {
    // A short record is padded with zeros to the full record size before decoding.
    std::uint8_t full[DepthRecord::kSize] = {};
    for (std::size_t i = 0; i < record.size() && i < DepthRecord::kSize; ++i)
        full[i] = record[i];
    const DepthRecord r = DepthRecord::decode(full);
    std::vector<TextKey> links;
    // Only positive record numbers count as links.
    if (r.LithoTextRecNo > 0)
        links.emplace_back(TextFile::Litho, r.LithoTextRecNo);
    for (std::int16_t n : r.EngTextRecNo)
        if (n > 0)
            links.emplace_back(TextFile::Eng, n);
    return links;
}

std::int64_t depthKey(double depth) {
    // Rounds to the nearest hundredth, so 1234.504 gives 123450.
    return std::llround(depth * 100.0);
}

double depthOfKey(std::int64_t key) {
    return static_cast<double>(key) / 100.0;
}

std::string depthText(std::int64_t key) {
    char buf[32];
    // The sign is printed apart from the digits, so -20 becomes "-0.20" and keeps the sign of a
    // value under one.
    const unsigned long long a = static_cast<unsigned long long>(key < 0 ? -key : key);
    std::snprintf(buf, sizeof buf, "%s%llu.%02llu", key < 0 ? "-" : "", a / 100, a % 100);
    return buf;
}

} // namespace zel::office
