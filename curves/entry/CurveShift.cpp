/*
 * Plans and carries out a shift of data by whole depth steps. planShift turns the shift amount and
 * the typed depths into a ShiftRange on the step grid. shiftCurveSamples applies it to a curve
 * file, ten float samples per depth step. shiftLithologyRecords applies it to the data file's
 * fixed-size depth records. Both read one buffer covering the source and the destination, move
 * entries inside it, and write back in one call.
 */
#include "curves/entry/CurveShift.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "wellstore/Coding.h"
#include "wellstore/CurveFile.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"

namespace zel {
namespace {

double signOf(double x) {
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

// 0-based step of a depth on the step grid.
std::int64_t stepOf(double depth, double top, double step) {
    // Adding half a step rounds to the nearest step. With top 100 and step 0.5, depth 101.2 gives
    // trunc(1.45 / 0.5) = trunc(2.9) = 2.
    return static_cast<std::int64_t>(std::trunc((depth - top + 0.5 * step) / step));
}

} // namespace

int stepsForShift(double units, double step) {
    // Rounds halves away from zero. With step 0.5, 1.3 units gives trunc(1.55 / 0.5) = 3, and -1.3
    // gives -3.
    return static_cast<int>(std::trunc((units + 0.5 * step * signOf(units)) / step));
}

std::optional<ShiftRange> planShift(ShiftTarget target, double shiftUnits, double typedFrom, double typedTo,
                                    double top, double bottom, double step) {
    ShiftRange r;
    r.steps = stepsForShift(shiftUnits, step);
    const double f = r.steps * step;
    // For a lithology shift half is negative when the shift is, so typed depths round toward the
    // shift's direction.
    const double half = target == ShiftTarget::Curve ? 0.5 * step : 0.5 * step * signOf(shiftUnits);
    r.from = std::max(std::trunc((typedFrom + half) / step) * step, top);
    r.to = std::min(std::trunc((typedTo + half) / step) * step, bottom);
    // Pulls the range in so shifted data stays inside the well. With top 0, a shift of -5 units
    // and from 2, from becomes 5, so that from + f is exactly the top.
    if (top > r.from + f)
        r.from = top - f;
    if (r.to + f > bottom)
        r.to = bottom - f;
    // A shift that rounds to 0 steps is refused here, as is an empty or outside range.
    if (r.from >= r.to || r.from > bottom || r.to < top || r.steps == 0)
        return std::nullopt;
    return r;
}

Status shiftCurveSamples(const std::filesystem::path& curveFile, double top, double step,
                         const ShiftRange& range) {
    // Ten samples per step. With top 0 and step 0.5, from 1.0 is step 2 and sample 20.
    const std::int64_t first = 10 * stepOf(range.from, top, step); // sample index of position h
    const std::int64_t last = 10 * stepOf(range.to, top, step);    // sample index of position kk
    const std::int64_t d = 10 * static_cast<std::int64_t>(range.steps);
    // lo and hi span both the source and the destination. With d > 0 the buffer runs from first to
    // last + d.
    const std::int64_t lo = std::min(first, first + d), hi = std::max(last, last + d);
    if (lo < 0 || last < first || d == 0)
        return Status::invalidArgument("Bad shift range for " + curveFile.string());
    std::vector<float> buf;
    Status s = readCurveSamples(curveFile, lo, static_cast<std::size_t>(hi - lo + 1), buf);
    if (!s)
        return s;
    // The written bounds start inverted and close in on the indices put touches, so only that span
    // is written back.
    std::int64_t written0 = hi + 1, written1 = lo - 1;
    auto put = [&](std::int64_t index, float v) {
        buf[static_cast<std::size_t>(index - lo)] = v;
        written0 = std::min(written0, index);
        written1 = std::max(written1, index);
    };
    auto visit = [&](std::int64_t p) {
        put(p + d, buf[static_cast<std::size_t>(p - lo)]);
        if (p != first && p != last)
            put(p, kNoSample);
    };
    // With d = 20 the walk starts at last, so sample last reaches last + 20 before any other
    // sample is written there.
    if (d > 0)
        for (std::int64_t p = last; p >= first; --p)
            visit(p);
    else
        for (std::int64_t p = first; p <= last; ++p)
            visit(p);
    std::vector<float> out(buf.begin() + (written0 - lo), buf.begin() + (written1 - lo + 1));
    return writeCurveSamples(curveFile, written0, out);
}

Status shiftLithologyRecords(const std::filesystem::path& dataFile, double top, double step,
                             const ShiftRange& range) {
    // Record numbers are 1-based, the step of the depth plus one.
    const std::int64_t J = stepOf(range.from, top, step) + 1; // record numbers, 1-based
    const std::int64_t Mm = stepOf(range.to, top, step) + 1;
    const std::int64_t M = range.steps;
    if (M == 0 || Mm <= J)
        return Status::invalidArgument("Bad shift range for " + dataFile.string());
    // With J = 3, Mm = 6 and M = 2, records 3 to 5 move to 5 to 7 and the buffer covers 3 to 7.
    // With M = -2, records 4 to 6 move to 2 to 4 and the buffer covers 2 to 6.
    const std::int64_t firstMoved = M > 0 ? J : J + 1;
    const std::int64_t lastMoved = M > 0 ? Mm - 1 : Mm;
    const std::int64_t lo = std::min(firstMoved, firstMoved + M), hi = std::max(lastMoved, lastMoved + M);
    // lo below 1 would place the read before the start of the file.
    if (lo < 1)
        return Status::invalidArgument("Bad shift range for " + dataFile.string());
    constexpr std::size_t n = DepthRecord::kSize;
    Bytes buf;
    Status s = fileio::readAt(dataFile, static_cast<std::uint64_t>(lo - 1) * n,
                              static_cast<std::size_t>(hi - lo + 1) * n, buf);
    if (!s)
        return s;
    auto at = [&](std::int64_t record) { return buf.data() + static_cast<std::size_t>(record - lo) * n; };
    auto visit = [&](std::int64_t r) {
        std::memcpy(at(r + M), at(r), n);
        // The old place is zeroed right after its copy. A later record copied onto that place
        // overwrites the zeros.
        std::memset(at(r), 0, n);
    };
    if (M > 0)
        for (std::int64_t r = lastMoved; r >= firstMoved; --r)
            visit(r);
    else
        for (std::int64_t r = firstMoved; r <= lastMoved; ++r)
            visit(r);
    // Both ends of the buffer were written by the walk, so writing it whole extends nothing.
    return fileio::writeAt(dataFile, static_cast<std::uint64_t>(lo - 1) * n, buf);
}

} // namespace zel
