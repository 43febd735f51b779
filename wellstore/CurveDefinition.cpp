#include "wellstore/CurveDefinition.h"

#include "wellstore/FileIO.h"

namespace zel {

void CurveDefinition::encode(std::uint8_t* p) const {
    putI16(p, Track);
    putI16(p + 2, Spare);
    Label.encode(p + 4);
    putI16(p + 12, Linear);
    CurveUnits.encode(p + 14);
    putI16(p + 22, GraphType);
    putI16(p + 24, LineStyle);
    putI16(p + 26, PointsPerStep);
    putI16(p + 28, PlotCurve);
    putI16(p + 30, Aggregation);
}

CurveDefinition CurveDefinition::decode(const std::uint8_t* p) {
    CurveDefinition d;
    d.Track = getI16(p);
    d.Spare = getI16(p + 2);
    d.Label.decode(p + 4);
    d.Linear = getI16(p + 12);
    d.CurveUnits.decode(p + 14);
    d.GraphType = getI16(p + 22);
    d.LineStyle = getI16(p + 24);
    d.PointsPerStep = getI16(p + 26);
    d.PlotCurve = getI16(p + 28);
    d.Aggregation = getI16(p + 30);
    return d;
}

Status readCurveDefinitions(const std::filesystem::path& file, CurveDefinitions& out) {
    Bytes b;
    Status s = fileio::readAt(file, 0, 9 * CurveDefinition::kSize, b);
    if (!s)
        return s;
    for (std::size_t i = 0; i < 9; ++i)
        out[i] = CurveDefinition::decode(b.data() + i * CurveDefinition::kSize);
    return s;
}

Status writeCurveDefinitions(const std::filesystem::path& file, const CurveDefinitions& defs) {
    Bytes b(9 * CurveDefinition::kSize);
    for (std::size_t i = 0; i < 9; ++i)
        defs[i].encode(b.data() + i * CurveDefinition::kSize);
    return fileio::writeWhole(file, b);
}

} // namespace zel
