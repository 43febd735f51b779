// The curves of one depth step on the landscape log body, and the position of the well path
// that the lithology band follows. Curves lie in data track 1 (Y0 to Y0 + 1.5) or data track 2
// (Y0 + 1.8 to Y0 + 6.25); the ".TVD" curve is not drawn but becomes the well path.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/FileSystem.h"
#include "printing/PrintCanvas.h"
#include "printing/PrintJob.h"
#include "session/CurveDefaults.h"
#include "wellstore/WellSession.h"

namespace zel::print {

// How the samples of one step are combined into points: count points of `size` samples each.
struct PointsOfStep {
    int count = 1;
    int size = 10;
    bool operator==(const PointsOfStep&) const = default;
};
PointsOfStep pointsOfStep(int pointsPerStep, const float* samples);

// The across offset of a value from the track's near edge in device pixels, or nothing when the
// value is not plotted. `range` is the scale in force (nothing when no interval gives one).
std::optional<double> curveOffset(float value, std::optional<ScaleRange> range, int track, double trackWidth,
                                  bool linear);

class PrintedCurves {
  public:
    PrintedCurves(const WellSession& well, const PrintOptions& options, PrintJobState& job);
    ~PrintedCurves();

    // Draws the curves of record i (1-based) at depth d, its step starting at X (inches) with
    // step length c; firstStep clears the memory of every slot and is cleared by the call.
    // Sets TVDFrom and TVDTo of the job for the well path.
    void PlotPoints(PrintCanvas& canvas, std::int64_t i, double Y0, double d, double X, double c,
                    std::int16_t& firstStep);

  private:
    struct Slot {
        double lastOffset = 0;           // device pixels from the near edge; below 0 for none
        std::optional<ScaleRange> range; // the range of the last step
        std::unique_ptr<File> file;
        bool opened = false;
        // The steps of one read, from blockFirst on.
        std::vector<std::uint8_t> block;
        std::int64_t blockFirst = 0; // the first step held; 0 when none
    };
    bool readSamples(Slot& slot, int index, std::int64_t i, float* out);
    void writeLabels(PrintCanvas& canvas, int index, const CurveDefinition& def, double Y0, double d,
                     double X, double c, double& labelOffset);

    const WellSession& well_;
    const PrintOptions& options_;
    PrintJobState& job_;
    std::array<Slot, 8> slots_;
};

} // namespace zel::print
