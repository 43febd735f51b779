/*
 * Turns each plotted curve slot of the open well into line segments on the log picture.
 * PlotDataPoints resets the curve-plot buffer and runs one CurvePlotter over slots 1 to 8. For
 * each curve, the plotter reads the visible samples in one block and looks up the scale interval
 * in force at each step's depth. It combines samples into points and draws them as stepped or
 * point-to-point lines. The TVD curve instead fills the buffer's path and scale arrays.
 * PlotTVDPoints reads those arrays afterwards to draw the well path, so it must run after
 * PlotDataPoints.
 */
#include "view/render/PlotCurves.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "session/Colors.h"
#include "session/CurveDefaults.h"
#include "session/LogView.h"
#include "wellstore/CurveFile.h"
#include "wellstore/TextHelpers.h"

namespace zel::render {

// The frame keeps pointers into the view's session and window, so it is valid only while those
// objects live.
LogFrame frameOf(const LogView& view, int width, int height) {
    LogFrame f;
    f.session = &view.session();
    f.window = &view.window();
    f.scroll = view.scrollValue();
    f.width = width;
    f.height = height;
    return f;
}

std::string plotNumber(double value) {
    char buf[32];
    // The value is rounded through float to seven significant digits, so 0.1 prints as "0.1"
    // rather than a long double expansion. A negative zero would print as "-0", so it is folded to
    // "0".
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value), std::chars_format::general, 7);
    std::string s(buf, r.ptr);
    if (s == "-0")
        s = "0";
    return s;
}

namespace {

// One interval of a curve slot as the plotting reads it.
struct Interval {
    double start = 0, stop = 0;
    std::optional<ScaleRange> range;
};

// Table cells are addressed with 1-based interval numbers and stored 0-based. When parseScaleRange
// gives no value, the range stays empty, and rangeAt and the label loop both skip that interval.
std::array<Interval, ScaleTable::kIntervals> readIntervals(const ScaleTable& scales, int slot) {
    std::array<Interval, ScaleTable::kIntervals> out;
    for (int i = 1; i <= ScaleTable::kIntervals; ++i) {
        auto& iv = out[static_cast<std::size_t>(i - 1)];
        iv.start = scaleNumber(scales.at(ScaleTable::Start, i, slot).str());
        iv.stop = scaleNumber(scales.at(ScaleTable::Stop, i, slot).str());
        iv.range = parseScaleRange(scales.at(ScaleTable::Range, i, slot).str());
    }
    return out;
}

// The first interval with start <= depth < stop and a range; L = H = -1 without one.
ScaleRange rangeAt(const std::array<Interval, ScaleTable::kIntervals>& ivs, double depth) {
    // When intervals overlap, the earlier one wins. The -1, -1 fallback has equal ends, so callers
    // that check high != low draw nothing for it.
    for (const auto& iv : ivs)
        if (iv.start <= depth && iv.stop > depth && iv.range)
            return *iv.range;
    return {-1, -1};
}

// A fraction of a band length, truncated at the resolution of the picture's drawing units.
double scaled(double value, const ScaleRange& r, int bandPixels) {
    // Example: value 33, range 0 to 100, band 150 gives 0.33 x 150 x 15 = 742.5 twips, truncated
    // to 742, which is 49.47 pixels. Callers check high != low first, because equal ends would
    // divide by zero.
    double twips = (value - r.low) / (r.high - r.low) * bandPixels * kTwipsPerPixel;
    return std::trunc(twips) / kTwipsPerPixel;
}

PenStyle penStyleOf(int lineStyle) {
    switch (lineStyle) {
    case 1:
        return PenStyle::Dash;
    case 2:
        return PenStyle::Dot;
    case 3:
        return PenStyle::DashDot;
    case 4:
        return PenStyle::DashDotDot;
    default:
        return PenStyle::Solid;
    }
}

// Samples combined into one point, from `PointsPerStep`; 0 means decided per step.
int samplesPerPoint(int pointsPerStep) {
    // A result of 0 (PointsPerStep 4) tells the caller to use autoSamplesPerPoint. Any other
    // result is k, and a step then yields kSamplesPerStep / k points.
    switch (pointsPerStep) {
    case 1:
        return 5;
    case 2:
        return 2;
    case 3:
        return 1;
    case 4:
        return 0;
    default:
        return 10;
    }
}

int autoSamplesPerPoint(const float* step) {
    // Only strictly positive samples count. Denser steps get finer points: 6 positive samples give
    // 2 per point, while 0 or 1 give 10.
    int positive = 0;
    for (int j = 0; j < kSamplesPerStep; ++j)
        if (step[j] > 0)
            ++positive;
    if (positive >= 2 && positive <= 4)
        return 5;
    if (positive >= 5 && positive <= 8)
        return 2;
    if (positive >= 9)
        return 1;
    return 10;
}

// Upper-cases ASCII letters only, independent of locale; other bytes are left unchanged.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Label stacks of one run: per visible step and track, the offset of the next scale label and of
// the next out-of-range value.
struct Stacks {
    // Each visible step has two entries, track 1 then track 2, at index 2c + track - 1. So track
    // must be 1 or 2, and c must be below the step count.
    explicit Stacks(int steps)
        : scale(2 * static_cast<std::size_t>(steps), 0), value(2 * static_cast<std::size_t>(steps), 0) {}
    double& scaleAt(int c, int track) { return scale[2 * static_cast<std::size_t>(c) + (track - 1)]; }
    double& valueAt(int c, int track) { return value[2 * static_cast<std::size_t>(c) + (track - 1)]; }
    std::vector<double> scale, value;
};

// One plotter is reused for every slot. plot sets track_, color_, labelText_ and printValues_
// before drawing, and printScaleLabels and trackY read them.
class CurvePlotter {
  public:
    CurvePlotter(LogSurface& surface, const LogFrame& frame, CurvePlotBuffer& buffer, Stacks& stacks)
        : surface_(surface), frame_(frame), buffer_(buffer), stacks_(stacks) {}

    void plot(int slot, const std::string& extension, const CurveDefinition& def);

  private:
    void printScaleLabels(int c, const Interval& iv, bool values, bool label, bool rightAligned);
    double trackY(float value, const ScaleRange& r, int c, double& valueStack);

    LogSurface& surface_;
    const LogFrame& frame_;
    CurvePlotBuffer& buffer_;
    Stacks& stacks_;

    int track_ = 1;
    Color color_ = kBlack;
    std::string labelText_;
    bool printValues_ = true;
};

// Each call moves this step's scale stack 11 pixels further negative. The first call puts the
// track-1 low value at y = -11 + 150 = 139 and the high value at y = 11 - 11 + 0 = 0. A second
// call puts them at 128 and 11, so each further interval moves inward.
void CurvePlotter::printScaleLabels(int c, const Interval& iv, bool values, bool label, bool rightAligned) {
    double& stack = stacks_.scaleAt(c, track_);
    stack -= kLabelLineHeight;
    const double x = kStepPixels * c + 5;
    // Right-aligned text shifts left by 6 pixels per character so that it ends near x; for
    // example, "100" shifts 18 pixels.
    auto shift = [&](const std::string& t) {
        return rightAligned ? kLabelCharWidth * static_cast<double>(t.size()) : 0.0;
    };
    // A scale end of -1 counts as unset and is not printed.
    if (values && printValues_ && iv.range->low != -1) {
        std::string t = plotNumber(iv.range->low);
        surface_.text(x - shift(t), stack + (track_ == 1 ? kTrack1Bottom : kTrack2Bottom), t,
                      kDefaultPointSize, color_);
    }
    if (label)
        surface_.text(x, stack + (track_ == 1 ? 85 : 330), labelText_, kDefaultPointSize, color_);
    if (values && printValues_ && iv.range->high != -1) {
        std::string t = plotNumber(iv.range->high);
        surface_.text(x - shift(t), -stack - kLabelLineHeight + (track_ == 1 ? 0 : kTrack2Top), t,
                      kDefaultPointSize, color_);
    }
}

// y of a value on track 1, or -1 when it is not drawn. A value beyond the scale (but not below
// -15, which is how missing readings look) is printed and drawn along the edge it overshoots.
double CurvePlotter::trackY(float value, const ScaleRange& r, int c, double& valueStack) {
    if (!std::isfinite(value))
        return -1; // damaged bytes in a curve file
    // lo and hi normalise a reversed scale (low > high), so the in-range test works either way.
    // scaled still maps the low end to the band bottom.
    const double lo = std::min(r.low, r.high), hi = std::max(r.low, r.high);
    if (track_ == 2) {
        // Track 2 drops any value outside its scale and prints no text for it.
        if (value < lo || value > hi)
            return -1;
        return kTrack2Bottom - scaled(value, r, 300);
    }
    if (value >= lo && value <= hi)
        return std::min<double>(kTrack1Bottom - scaled(value, r, kTrack1Bottom), kTrack1Bottom);
    if (value < -15)
        return -1;
    // Out-of-range texts in one step and track stack downward, starting at y = 11.
    valueStack += kLabelLineHeight;
    surface_.text(kStepPixels * c, valueStack, plotNumber(value), kDefaultPointSize, color_);
    // The edge of the scale end the value lies beyond: the high end is at the top of the band.
    bool beyondHigh = r.high > r.low ? value > hi : value < lo;
    return beyondHigh ? 0.0 : static_cast<double>(kTrack1Bottom);
}

// Sets the per-curve state, reads the samples once, and walks the visible steps. All segments are
// collected into one batch and drawn with a single lines call at the end.
void CurvePlotter::plot(int slot, const std::string& extension, const CurveDefinition& def) {
    const WellSession& w = *frame_.session;
    const int n = frame_.visibleSteps();
    const std::int64_t v = frame_.scroll;
    const double S = w.step;
    const bool isTvd = upper(extension) == ".TVD";

    track_ = def.Track == 2 ? 2 : 1;
    color_ = Colors(extension, ColorTarget::Screen, w.customColors);
    labelText_ = trimBlanks(def.Label.str()) + "(" + CleanText(def.CurveUnits.str()) + ")";
    const std::string upperLabel = upper(def.Label.str());
    // A label containing OZ or OF, in any case, gets its label printed but no scale values.
    printValues_ = upperLabel.find("OZ") == std::string::npos && upperLabel.find("OF") == std::string::npos;
    const Pen pen{color_, 1, penStyleOf(def.LineStyle)};
    const int fixedK = samplesPerPoint(def.PointsPerStep);
    // The definition's flags are on when they equal -1, as with GraphType and PlotCurve. A curve
    // that is not linear keeps y at -1 and draws nothing.
    const bool linear = def.Linear == -1;

    // One read: sample 0 of step v (the starting value), then the samples of the visible steps.
    std::vector<float> data;
    // A failed read falls back to zero samples of the same length, so the indexing below stays in
    // bounds.
    if (!readCurveSamples(w.file(extension), kSamplesPerStep * v,
                          static_cast<std::size_t>(kSamplesPerStep) * n + 1, data))
        data.assign(static_cast<std::size_t>(kSamplesPerStep) * n + 1, 0.0f);
    const float* samples = data.data() + 1;

    const auto ivs = readIntervals(w.scales, slot);
    // d0 is the depth at the left edge, rounded to a whole number. Example: TopDepth 1000, step
    // 0.5 and v = 41 give 1020.5, which rounds to 1021.
    const double d0 = std::round(w.header.TopDepth + static_cast<double>(v) * S);
    const double bottom = w.header.BottomDepth;

    // The starting point, at x = 0.
    ScaleRange startRange = rangeAt(ivs, d0);
    double prevY = 0;
    // When high <= 0, including the -1, -1 of no interval, prevY stays at 0, the top edge. Equal
    // ends mark the start as not drawable (-1).
    if (startRange.high > 0) {
        if (startRange.high == startRange.low) {
            prevY = -1;
        } else if (track_ == 1) {
            prevY = std::clamp(kTrack1Bottom - scaled(data[0], startRange, kTrack1Bottom), 0.0,
                               double(kTrack1Bottom));
        } else {
            prevY = kTrack2Bottom - scaled(data[0], startRange, 300);
            if (prevY <= 0 || prevY < kTrack2Top || prevY > kTrack2Bottom)
                prevY = -1;
        }
    }
    double prevX = 0, x = 0;
    ScaleRange prevStep = startRange;
    std::vector<Segment> segments;
    // Periodic labels come where depth x 10 is a multiple of 500 x S. With S = 0.5 that multiple
    // is 250, so depths 25, 50, 75 and so on get labels, one every 50 steps.
    const long long fiftySteps = std::llround(500 * S);

    for (int c = 0; c < n; ++c) {
        const double depth = d0 + c * S;
        // The loop stops before any step whose end passes BottomDepth, so a final partial step is
        // not drawn.
        if (d0 + (c + 1) * S > bottom)
            break;

        // Scale values and label: where an interval ends at the next step, starts here, or
        // every 50 steps inside one.
        for (const auto& iv : ivs) {
            // Only the first interval matching one of the three cases labels this step. An
            // interval ending at the next step's depth gets right-aligned values without the
            // label, and one starting here gets values and label.
            if (!iv.range)
                continue;
            const double start = std::trunc(iv.start), stop = std::trunc(iv.stop);
            if (stop == d0 + (c + 1) * S) {
                printScaleLabels(c, iv, true, false, true);
            } else if (start == depth) {
                printScaleLabels(c, iv, true, true, false);
            } else if (start < depth && depth < stop) {
                if (fiftySteps > 0 && std::llround(depth * 10) % fiftySteps == 0)
                    printScaleLabels(c, iv, true, true, false);
            } else {
                continue;
            }
            break;
        }

        const ScaleRange r = rangeAt(ivs, depth);
        const float* step = samples + static_cast<std::ptrdiff_t>(kSamplesPerStep) * c;
        // When fixedK is 0, k is chosen from this step's own samples.
        const int k = fixedK ? fixedK : autoSamplesPerPoint(step);
        // Otherwise each point is drawn as a vertical jump at prevX followed by a horizontal run
        // to x, giving a stepped line.
        const bool pointToPoint = r == prevStep && def.GraphType == -1;
        double& valueStack = stacks_.valueAt(c, track_);

        // x runs on across steps, advancing 1.5 pixels for each sample combined into a point.
        for (int p = 0; p < kSamplesPerStep / k; ++p) {
            const float value = aggregateSamples(step + p * k, k, def.Aggregation);
            x += 1.5 * k;
            // For the TVD curve, the buffer keeps the largest combined value of each step.
            if (isTvd)
                buffer_.tvd[static_cast<std::size_t>(c)] =
                    std::max(buffer_.tvd[static_cast<std::size_t>(c)], value);

            double y = -1;
            if (linear && r.high != r.low)
                y = trackY(value, r, c, valueStack);

            // Track 1 draws on both edges of its band: readings beyond the scale run along them.
            const bool draw = track_ == 1 ? (y >= 0 && y <= kTrack1Bottom && prevY >= 0)
                                          : (y > kTrack2Top && y < kTrack2Bottom);
            if (draw) {
                if (prevY == -1)
                    prevY = slot == 4 ? 0 : y;
                if (isTvd) {
                    buffer_.pathY[static_cast<std::size_t>(c)] = static_cast<float>(y);
                } else {
                    for (int o = 0; o < 3; ++o) {
                        if (pointToPoint) {
                            segments.push_back({{prevX, prevY + o}, {x, y + o}});
                        } else {
                            segments.push_back({{prevX, prevY + o}, {prevX, y + o}});
                            segments.push_back({{prevX, y + o}, {x, y + o}});
                        }
                    }
                }
            }
            prevX = x;
            // An undrawn point leaves prevY at -1. That breaks the line on track 1 and triggers
            // the gap restart on track 2.
            prevY = y;
        }
        // The TVD steps record their scale ends so that PlotTVDPoints can find where the scale
        // changes.
        if (isTvd) {
            buffer_.low[static_cast<std::size_t>(c)] = static_cast<float>(r.low);
            buffer_.high[static_cast<std::size_t>(c)] = static_cast<float>(r.high);
        }
        prevStep = r;
    }
    if (!segments.empty())
        surface_.lines(segments, pen);
}

} // namespace

void PlotDataPoints(LogSurface& surface, const LogFrame& frame, CurvePlotBuffer& buffer) {
    // The buffer gets W + 9 columns, more than the W - 11 visible steps, so the c + 1 lookups in
    // PlotTVDPoints stay inside. The reset happens before the open-well check, so with no well
    // open the buffer is simply left cleared.
    buffer.reset(frame.lastIndex() + 9);
    if (!frame.wellOpen())
        return;
    const WellSession& w = *frame.session;
    // Slots run in order and share one Stacks, so a later curve's texts in the same step and track
    // sit further in from the band edges.
    Stacks stacks(frame.visibleSteps());
    CurvePlotter plotter(surface, frame, buffer, stacks);
    for (int slot = 1; slot <= 8; ++slot) {
        const std::string ext = trimBlanks(w.curveExtensions[static_cast<std::size_t>(slot - 1)]);
        const CurveDefinition& def = w.curveDefinitions[static_cast<std::size_t>(slot - 1)];
        // A slot is plotted only when its extension is not blank and PlotCurve is -1.
        if (ext.empty() || def.PlotCurve != -1)
            continue;
        plotter.plot(slot, ext, def);
    }
}

void PlotTVDPoints(LogSurface& surface, const LogFrame& frame, const CurvePlotBuffer& buffer) {
    const Pen pen{kBlack, kPathWidth, PenStyle::Solid};
    std::vector<PointF> path;
    // A run of a single point is dropped, since a polyline needs two points.
    auto flush = [&] {
        if (path.size() >= 2)
            surface.polyline(path, pen);
        path.clear();
    };
    // The min keeps c inside a buffer that has fewer columns than there are visible steps.
    const int n = std::min(frame.visibleSteps(), buffer.columns());
    for (int c = 0; c < n; ++c) {
        const double y = buffer.pathAt(c);
        // A path y outside 180 to 480 ends the current run.
        if (y < kTrack2Top || y > kTrack2Bottom) {
            flush();
            continue;
        }
        const double x = kStepPixels * c;
        // When the scale changes at the next step, the point is extended to the step's right edge
        // and the run ends. For example, at c = 3 the run ends with (45, y) and (60, y).
        if (buffer.lowAt(c) == buffer.lowAt(c + 1) && buffer.highAt(c) == buffer.highAt(c + 1)) {
            path.push_back({x, y});
        } else {
            path.push_back({x, y});
            path.push_back({x + kStepPixels, y});
            flush();
        }
    }
    flush();
}

} // namespace zel::render
