/*
 * Encodes and decodes the 32-byte curve slot through the codec's field list. The curve file is
 * nine such slots back to back, 288 bytes from offset 0. aggregateSamples reduces a step's samples
 * to one plotted value.
 */
#include "wellstore/CurveDefinition.h"

#include <algorithm>

#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/RecordCodec.h"

namespace zel {

void CurveDefinition::encode(std::uint8_t* p) const {
    codec::encode(*this, p);
}

CurveDefinition CurveDefinition::decode(const std::uint8_t* p) {
    return codec::decode<CurveDefinition>(p);
}

Status readCurveDefinitions(const std::filesystem::path& file, CurveDefinitions& out) {
    Bytes b;
    // Exactly nine slots are read from the start of the file. On failure, the status is returned
    // and out is left unchanged.
    Status s = fileio::readAt(file, 0, 9 * CurveDefinition::kSize, b);
    if (!s)
        return s;
    for (std::size_t i = 0; i < 9; ++i)
        out[i] = CurveDefinition::decode(b.data() + i * CurveDefinition::kSize);
    return s;
}

Bytes encodeCurveDefinitions(const CurveDefinitions& defs) {
    Bytes b(9 * CurveDefinition::kSize);
    for (std::size_t i = 0; i < 9; ++i)
        defs[i].encode(b.data() + i * CurveDefinition::kSize);
    return b;
}

Status writeCurveDefinitions(const std::filesystem::path& file, const CurveDefinitions& defs) {
    // writeWhole writes the 288 encoded bytes as the file's whole content.
    return fileio::writeWhole(file, encodeCurveDefinitions(defs));
}

// For example, the samples {10, -999.25, 20} give 20 for code 1, 15 for code 2 (the mean of 10 and
// 20) and 20 for code 3. With n = 0, code 1 gives -1000 and code 2 gives -999.25.
float aggregateSamples(const float* s, int n, int aggregation) {
    constexpr float kNothing = -1000.0f;
    switch (aggregation) {
    case 1: {
        float m = kNothing;
        for (int j = 0; j < n; ++j)
            m = std::max(m, s[j]);
        return m;
    }
    case 2: {
        // The mean of the real samples: a missing sample would drag the mean towards -999.25.
        double sum = 0;
        int real = 0;
        for (int j = 0; j < n; ++j)
            if (!isMissing(s[j])) {
                sum += s[j];
                ++real;
            }
        return real > 0 ? static_cast<float>(sum / real) : kNoSample;
    }
    case 3:
        return s[n - 1];
    default:
        return kNothing;
    }
}

} // namespace zel
