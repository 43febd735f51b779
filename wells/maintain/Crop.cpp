/*
 * Crops a well to a smaller depth range. cropRangeFor snaps a requested start and stop to
 * multiples of five steps. checkCropRange tests both depths against the depth limits and then
 * against the header's current range. cropWell first completes any interrupted rewrite of the data
 * file, then has crop stage every change in one FileSetRewrite and commit it. crop frees litho and
 * engineering texts used only by cut steps, keeps the data records of the kept steps plus one
 * after, slices each slot curve file at 40 bytes per step, and writes a header with the new range.
 * The session's header depths change only after the commit succeeds.
 */
#include "wells/maintain/Crop.h"

#include <algorithm>
#include <cmath>

#include "wells/maintain/WellFiles.h"
#include "wellstore/FileIO.h"
#include "wellstore/FileSetRewrite.h"
#include "wellstore/ValidateWell.h"

namespace zel {

CropRange cropRangeFor(double start, double stop, double step) {
    const double block = 5.0 * step;
    // Truncation gives the block at or below: with step 2, block 10, start 1003 becomes 1000.
    // Adding four steps to the stop means stop 1992 becomes 2000 while 1991 becomes 1990.
    return {std::trunc(start / block) * block, std::trunc((stop + 4.0 * step) / block) * block};
}

bool cropRangeValid(const WellSession& session, const CropRange& r) {
    const double top = session.header.TopDepth, bottom = session.header.BottomDepth;
    // Both ends must lie within the header's range and be in order; top equal to bottom passes.
    return top <= r.top && r.top <= bottom && top <= r.bottom && r.bottom <= bottom && r.top <= r.bottom;
}

Status checkCropRange(const WellSession& session, const CropRange& range) {
    // The depth limits are checked first, so an out-of-limit depth gets that message instead of
    // the crop-range one.
    if (Status s = checkWellDepth(range.top); !s)
        return s;
    if (Status s = checkWellDepth(range.bottom); !s)
        return s;
    if (!cropRangeValid(session, range))
        return Status::invalidArgument(kInvalidCropRange);
    return Status::success();
}

namespace {

Status crop(WellSession& session, const CropRange& range) {
    const double top = session.header.TopDepth, bottom = session.header.BottomDepth, step = session.step;
    // Step indices from the old top: 1000 to 2000 at step 2 gives lastStep 500; cropping to
    // 1100..1200 gives first 50, kept 51 and lastKept 100.
    const std::int64_t lastStep = std::llround((bottom - top) / step);
    const std::int64_t first = std::llround((range.top - top) / step);
    const std::int64_t kept = std::max<std::int64_t>(1, std::llround((range.bottom - range.top) / step) + 1);
    const std::int64_t lastKept = first + kept - 1;

    FileSetRewrite rewrite(session.dataPath);
    Bytes data;
    // Without a data file there are no records or texts, so only the curves and the header are
    // cut.
    if (fileio::exists(session.dataPath)) {
        if (Status s = fileio::readWhole(session.dataPath, data); !s)
            return s;
        // Texts of the steps cut away are freed, unless a kept step still shows them.
        maintain::TextLinks keptLinks;
        // First gathers every text record number the kept steps still use.
        for (std::int64_t k = first; k <= lastKept; ++k) {
            DepthRecord r = maintain::recordAt(data, k);
            if (r.LithoTextRecNo > 0)
                keptLinks.litho.insert(r.LithoTextRecNo);
            for (auto e : r.EngTextRecNo)
                if (e > 0)
                    keptLinks.eng.insert(e);
        }
        maintain::TextFileEdit litho(session.file(".ltxt"), TextFile::Litho);
        maintain::TextFileEdit eng(session.file(".etxt"), TextFile::Eng);
        // Then walks the cut steps and frees only the texts no kept step uses.
        for (std::int64_t k = 0; k <= lastStep; ++k) {
            if (k >= first && k <= lastKept)
                continue;
            DepthRecord r = maintain::recordAt(data, k);
            if (r.LithoTextRecNo > 0 && !keptLinks.litho.count(r.LithoTextRecNo))
                if (Status s = litho.free(r.LithoTextRecNo); !s)
                    return s;
            for (auto e : r.EngTextRecNo)
                if (e > 0 && !keptLinks.eng.count(e))
                    if (Status s = eng.free(e); !s)
                        return s;
        }
        // A text file is rewritten only when a free changed it.
        if (litho.changed)
            rewrite.replace(litho.path, std::move(litho.bytes));
        if (eng.changed)
            rewrite.replace(eng.path, std::move(eng.bytes));

        // The kept records and the one after them, from the start of the file.
        Bytes keptData(static_cast<std::size_t>(kept + 1) * DepthRecord::kSize, 0);
        const std::size_t from = static_cast<std::size_t>(first) * DepthRecord::kSize;
        if (from < data.size())
            std::copy(data.begin() + static_cast<std::ptrdiff_t>(from),
                      data.begin() +
                          static_cast<std::ptrdiff_t>(std::min(data.size(), from + keptData.size())),
                      keptData.begin());
        rewrite.replace(session.dataPath, std::move(keptData));
    }

    for (const auto& file : maintain::slotCurveFiles(session)) {
        Bytes keptCurve; // samples past the end of the file read as 0
        // Each step holds 40 bytes of curve samples, so the slice starts at first * 40 and is kept
        // * 40 long.
        if (Status s = fileio::readAt(file, static_cast<std::uint64_t>(first) * 40,
                                      static_cast<std::size_t>(kept) * 40, keptCurve);
            !s)
            return s;
        rewrite.replace(file, std::move(keptCurve));
    }

    Bytes header;
    if (Status s = maintain::headerWithRange(session, range.top, range.bottom, header); !s)
        return s;
    rewrite.replace(session.headerPath, std::move(header));
    // Every replacement staged above is applied by this one commit.
    return rewrite.commit();
}

} // namespace

Status cropWell(WellSession& session, const CropRange& range) {
    if (Status s = checkCropRange(session, range); !s)
        return s;
    // Completes a rewrite left unfinished before reading the files, so the crop works from a
    // complete set.
    if (Status s = finishInterruptedRewrite(session.dataPath); !s)
        return Status::ioError(std::string(kCropFailed) + "\n error=" + s.message());
    if (Status s = crop(session, range); !s)
        return Status::ioError(std::string(kCropFailed) + "\n error=" + s.message());
    // Only the depths change in memory; they are set after the files are committed.
    session.header.TopDepth = static_cast<float>(range.top);
    session.header.BottomDepth = static_cast<float>(range.bottom);
    return Status::success();
}

} // namespace zel
