#include "printing/PrintedCurves.h"

#include <algorithm>
#include <cmath>

#include "printing/LogLayout.h"
#include "session/Colors.h"
#include "session/numbers/Rounding.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellRules.h"

namespace zel::print {
namespace {

constexpr double kLabelStep = 0.1; // inches a labelled slot moves the next labels into the track
// Curve steps read at once: a page draws them one after another.
constexpr std::int64_t kBlockSteps = 64;

// Depths held as floats and sums of them: equal to well within a hundredth.
bool sameDepth(double a, double b) {
    return std::fabs(a - b) < 1e-4;
}

bool between(double v, double a, double b) {
    return (v >= a && v <= b) || (v >= b && v <= a);
}

// A track's near edge (inches from the paper's printable top) and width.
double nearEdge(int track, double Y0) {
    return track == 2 ? Y0 + tracks::kDataTrack2 : Y0 + tracks::kDataTrack1;
}
double trackWidth(int track) {
    return track == 2 ? tracks::kTrack2Width : tracks::kTrack1Width;
}

} // namespace

PointsOfStep pointsOfStep(int pointsPerStep, const float* samples) {
    switch (pointsPerStep) {
    case 1:
        return {2, 5};
    case 2:
        return {5, 2};
    case 3:
        return {10, 1};
    case 4: {
        int positive = 0;
        for (int j = 0; j < kSamplesPerStep; ++j)
            if (samples[j] > 0)
                ++positive;
        if (positive >= 2 && positive <= 4)
            return {2, 5};
        if (positive >= 5 && positive <= 9)
            return {5, 2};
        if (positive == 10)
            return {10, 1};
        return {1, 10};
    }
    default:
        return {1, 10};
    }
}

std::optional<double> curveOffset(float value, std::optional<ScaleRange> range, int track, double W,
                                  bool linear) {
    if (!linear)
        return std::nullopt;
    const double v = value;
    std::optional<double> offset;
    if (range && range->low != range->high && between(v, range->low, range->high)) {
        const double a = range->low, b = range->high;
        offset = W - std::trunc((v - a) / (b - a) * W);
    } else if (track == 1 && v >= -15) {
        // Pinned at the edge of the range's larger end: the near edge when b > a, else the far
        // edge (also when no interval gives a range).
        offset = range && range->high > range->low ? 0.0 : W;
    }
    if (offset && *offset > W)
        return std::nullopt;
    return offset;
}

PrintedCurves::PrintedCurves(const WellSession& well, const PrintOptions& options, PrintJobState& job)
    : well_(well), options_(options), job_(job) {}

PrintedCurves::~PrintedCurves() = default;

bool PrintedCurves::readSamples(Slot& slot, int index, std::int64_t i, float* out) {
    if (!slot.opened) {
        slot.opened = true;
        const auto path = well_.file(well_.curveExtensions[static_cast<std::size_t>(index)]);
        if (!fileio::exists(path) || !fileio::open(path, OpenMode::Read, slot.file))
            slot.file.reset();
    }
    if (!slot.file)
        return false;
    if (slot.blockFirst == 0 || i < slot.blockFirst || i >= slot.blockFirst + kBlockSteps) {
        // Past the end of the file the samples read as zero bytes.
        slot.block.assign(static_cast<std::size_t>(kBlockSteps) * kCurveStepBytes, 0);
        std::size_t got = 0;
        slot.blockFirst = 0;
        if (!slot.file->readAt(static_cast<std::uint64_t>(i - 1) * kCurveStepBytes + 4, slot.block.size(),
                               slot.block.data(), got))
            return false;
        slot.blockFirst = i;
    }
    const std::uint8_t* bytes =
        slot.block.data() + static_cast<std::size_t>(i - slot.blockFirst) * kCurveStepBytes;
    for (int j = 0; j < kSamplesPerStep; ++j)
        out[j] = getF32(bytes + 4 * j);
    return true;
}

void PrintedCurves::writeLabels(PrintCanvas& cv, int index, const CurveDefinition& def, double Y0, double d,
                                double X, double c, double& o) {
    const int slotNo = index + 1;
    const double S = well_.step;
    // The label case over the slot's intervals in order: an interval ending at the next step,
    // one starting here, or one containing this step.
    enum class Case { None, End, Start, Inside } found = Case::None;
    std::optional<ScaleRange> range;
    for (int k = 1; k <= ScaleTable::kIntervals; ++k) {
        auto r = parseScaleRange(well_.scales.at(ScaleTable::Range, k, slotNo).str());
        if (!r)
            continue;
        const double start = scaleNumber(well_.scales.at(ScaleTable::Start, k, slotNo).str());
        const double stop = scaleNumber(well_.scales.at(ScaleTable::Stop, k, slotNo).str());
        if (sameDepth(d + S, std::trunc(stop))) {
            found = Case::End;
        } else if (sameDepth(d, std::trunc(start))) {
            found = Case::Start;
        } else if (start < d && d < stop) {
            found = Case::Inside;
        } else {
            continue;
        }
        range = r;
        break;
    }
    if (found == Case::Inside || found == Case::None) {
        const double every = roundHalfEven(500 * S);
        const double tenths = roundHalfEven(d * 10);
        if (every <= 0 || std::fmod(tenths, every) != 0)
            return;
    }
    const int track = def.Track == 2 ? 2 : 1;
    const double near = nearEdge(track, Y0), W = trackWidth(track);
    o -= kLabelStep;
    const std::string label = upperAscii(def.Label.str());
    const bool values =
        range && label.find("OZ") == std::string::npos && label.find("OF") == std::string::npos;
    const std::string a = values ? numberText(range->low) : std::string();
    const std::string b = values ? numberText(range->high) : std::string();
    if (found == Case::End) {
        if (values) {
            cv.writeAt(X + 1.5 * c - 0.1 * static_cast<double>(a.size()), near + W + o, a, 0);
            cv.writeAt(X + 1.5 * c - 0.1 * static_cast<double>(b.size()), near - o - 0.1, b, 0);
        }
        return;
    }
    if (values)
        cv.writeAt(X, near + W + o, a, 0);
    const std::string name = def.Label.str() + "(" + CleanText(def.CurveUnits.rawView()) + ")";
    cv.writeAt(X, near + (track == 1 ? 0.625 : 0.5) * W + o, name, 0);
    if (values)
        cv.writeAt(X, near - o - 0.1, b, 0);
}

void PrintedCurves::PlotPoints(PrintCanvas& cv, std::int64_t i, double Y0, double d, double X, double c,
                               std::int16_t& firstStep) {
    if (firstStep) {
        for (Slot& s : slots_) {
            s.lastOffset = 0;
            s.range.reset();
        }
        firstStep = 0;
    }
    double labelOffsets[2] = {0, 0};
    const int dpiX = cv.dpiX(), dpiY = cv.dpiY();
    for (int index = 0; index < 8; ++index) {
        const std::string ext = normalizedExtension(well_.curveExtensions[static_cast<std::size_t>(index)]);
        const CurveDefinition& def = well_.curveDefinitions[static_cast<std::size_t>(index)];
        if (ext.empty() || def.PlotCurve != -1)
            continue;
        Slot& slot = slots_[static_cast<std::size_t>(index)];
        const bool tvd = ext == ".TVD";
        const Color color = options_.color ? Colors(ext, ColorTarget::Printer, well_.customColors) : kBlack;
        cv.color = color;
        cv.lineStyle = static_cast<LineStyle>(std::clamp<int>(def.LineStyle, 0, 4));
        cv.lineWidth = 1;
        cv.font = *fontForCode(2);

        float samples[kSamplesPerStep];
        if (!readSamples(slot, index, i, samples))
            continue;

        std::optional<ScaleRange> range;
        if (auto iv = findScaleInterval(well_.scales, index + 1, d))
            range = iv->range;
        const bool scaleChanged = range != slot.range;
        slot.range = range;

        if (d + well_.step > well_.bottom() + 1e-4)
            continue; // the well's last step has no curves

        const int track = def.Track == 2 ? 2 : 1;
        writeLabels(cv, index, def, Y0, d, X, c, labelOffsets[track - 1]);

        const double W = trackWidth(track) * dpiY;
        const double near = nearEdge(track, Y0) * dpiY;
        const PointsOfStep points = pointsOfStep(def.PointsPerStep, samples);
        double startX = X * dpiX;
        // The well path of the step runs from where it stands at the step's start to its last
        // point; a gap within the step starts it again at the first point after the gap.
        if (tvd)
            job_.TVDFrom = job_.TVDTo = -1;
        bool pathOpen = false;
        for (int p = 0; p < points.count; ++p) {
            const float v = aggregateSamples(samples + p * points.size, points.size, def.Aggregation);
            const double offset = curveOffset(v, range, track, W, def.Linear == -1).value_or(-1);
            const double endX = (X + (p + 1) * points.size * c / 10) * dpiX;
            if (track == 2 && slot.lastOffset <= 0)
                slot.lastOffset = offset;
            const double last = slot.lastOffset;
            if (tvd) {
                if (offset >= 0 && last >= 0) {
                    // After a scale change the last offset belongs to the old scale: the path
                    // starts at the first point of the new one.
                    if (!pathOpen)
                        job_.TVDFrom = roundToInt(near + (scaleChanged && p == 0 ? offset : last));
                    job_.TVDTo = roundToInt(near + offset);
                    pathOpen = true;
                } else {
                    job_.TVDFrom = job_.TVDTo = -1;
                    pathOpen = false;
                }
            } else if (offset >= 0 && last >= 0) {
                // Five passes one width pixel apart make the line five pixels thick.
                const Pen pen = cv.pen();
                for (int k = 0; k <= 4; ++k) {
                    const double kx = k * cv.widthPixelX(), ky = k * cv.widthPixelY();
                    const Point from{startX + kx, near + last + ky}, to{endX + kx, near + offset + ky};
                    if (scaleChanged && p == 0 && k == 0) {
                        cv.surface().line({startX + kx, to.y}, to, pen);
                    } else if (def.GraphType == -1 && !scaleChanged) {
                        cv.surface().line(from, to, pen);
                    } else {
                        cv.surface().line(from, {from.x, to.y}, pen);
                        cv.surface().line({from.x, to.y}, to, pen);
                    }
                }
            }
            slot.lastOffset = offset;
            startX = endX;
        }
    }
    cv.color = kBlack;
}

} // namespace zel::print
