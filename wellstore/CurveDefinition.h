// Display attributes of one curve slot (32 bytes) and the ".Curves" file of nine of them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "platform/Status.h"
#include "wellstore/Coding.h"

namespace zel {

struct CurveDefinition {
    static constexpr std::size_t kSize = 32;
    std::int16_t Track = 0; // 1 upper band, 2 lithology track; 0 counts as 1
    std::int16_t Spare = 0;
    FixedText<8> Label;
    std::int16_t Linear = 0; // -1 linear, 0 logarithmic
    FixedText<8> CurveUnits;
    std::int16_t GraphType = 0;     // -1 point to point, 0 block
    std::int16_t LineStyle = 0;     // 0 solid .. 4 dash dot dot
    std::int16_t PointsPerStep = 0; // index into 1, 2, 5, 10, auto
    std::int16_t PlotCurve = 0;     // -1 plot
    std::int16_t Aggregation = 0;   // 1 maximum, 2 average, 3 each

    // The fields in file order, with their byte offsets.
    template <class R, class V> static void fields(R& r, V& v) {
        v(r.Track);         // 0
        v(r.Spare);         // 2
        v(r.Label);         // 4
        v(r.Linear);        // 12
        v(r.CurveUnits);    // 14
        v(r.GraphType);     // 22
        v(r.LineStyle);     // 24
        v(r.PointsPerStep); // 26
        v(r.PlotCurve);     // 28
        v(r.Aggregation);   // 30
    }
    void encode(std::uint8_t* p) const;
    static CurveDefinition decode(const std::uint8_t* p);
    bool operator==(const CurveDefinition&) const = default;
};

// One plotted point from n samples by a definition's Aggregation: 1 the largest (from -1000), 2 the
// mean of the samples that are not missing (-999.25 when all are), 3 the last; -1000 (nothing to
// plot) for any other code.
float aggregateSamples(const float* samples, int n, int aggregation);

// Slots 1 to 9 at indices 0 to 8; the ninth belongs to no curve but is kept.
using CurveDefinitions = std::array<CurveDefinition, 9>;

Status readCurveDefinitions(const std::filesystem::path& file, CurveDefinitions& out);
Status writeCurveDefinitions(const std::filesystem::path& file, const CurveDefinitions& defs);
Bytes encodeCurveDefinitions(const CurveDefinitions& defs);

} // namespace zel
