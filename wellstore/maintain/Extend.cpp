/*
 * Lengthens a well downward. extendedBottom snaps a typed depth down to a multiple of five steps,
 * and checkExtension needs an open well and a deeper bottom. extendWell then stages zero-filled
 * depth records, blank curve samples, scale stops that sat at the old bottom and a new header in
 * one FileSetRewrite, and commits them together. The session changes only after the commit
 * succeeds.
 */
#include "wellstore/maintain/Extend.h"

#include <cmath>

#include "curves/CurveDefaults.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/FileSetRewrite.h"
#include "wellstore/maintain/WellFiles.h"

namespace zel {

// Example: typed 1057.8 with step 2 gives a block of 10, floor 105.7 is 105, so the result is
// 1050. Negative depths round toward minus infinity.
double extendedBottom(double typed, double step) {
    const double block = 5.0 * step;
    return std::floor(std::floor(typed) / block) * block;
}

Status checkExtension(const WellSession& session, double newBottom) {
    // The tests are written with ! and > so that a NaN depth or step is refused too.
    if (!(session.header.BottomDepth > 0) || !(session.step > 0))
        return Status::invalidArgument(kOpenOldWellFirst);
    if (!(newBottom > session.header.BottomDepth))
        return Status::invalidArgument(kEndDepthNotGreater);
    return Status::success();
}

Status extendWell(WellSession& session, double newBottom) {
    if (Status s = checkExtension(session, newBottom); !s)
        return s;
    // A rewrite left unfinished earlier is completed first, so the files read below are in their
    // finished state.
    if (Status s = finishInterruptedRewrite(session.dataPath); !s)
        return s;
    const double oldBottom = session.header.BottomDepth, step = session.step;
    // One record for every depth from the old bottom to the new one, both included, and ten
    // samples a step likewise: what the well's files have always been extended by.
    const auto records = std::llround((newBottom - oldBottom) / step) + 1;
    // Example: old bottom 1000, new bottom 1050, step 2 gives 26 records and 251 samples.
    const auto samples = std::llround(10.0 * (newBottom - oldBottom) / step) + 1;

    FileSetRewrite rewrite(session.dataPath);
    Bytes data;
    if (Status s = fileio::readWhole(session.dataPath, data); !s)
        return s;
    // The new records are zero bytes appended after the existing ones.
    data.resize(data.size() + static_cast<std::size_t>(records) * DepthRecord::kSize, 0);
    rewrite.replace(session.dataPath, std::move(data));

    for (const auto& file : maintain::slotCurveFiles(session)) {
        Bytes curve;
        if (Status s = fileio::readWhole(file, curve); !s)
            return s;
        // New samples start after the last whole 4-byte sample, and the next line drops any
        // partial sample at the end.
        const auto first = static_cast<std::int64_t>(curve.size() / 4);
        curve.resize(curve.size() - curve.size() % 4);
        // Each added sample is marked kNoSample, so the extension holds no curve values.
        for (std::int64_t i = 0; i < samples; ++i)
            maintain::putSample(curve, first + i, kNoSample);
        rewrite.replace(file, std::move(curve));
    }

    ScaleTable scales = session.scales;
    const auto scalesFile = session.file(".scales");
    bool scalesChanged = false;
    if (fileio::exists(scalesFile)) {
        if (Status s = readScaleTable(scalesFile, scales); !s)
            return s;
        for (int slot = 1; slot <= ScaleTable::kSlots; ++slot)
            for (int i = 1; i <= ScaleTable::kIntervals; ++i) {
                auto& stop = scales.at(ScaleTable::Stop, i, slot);
                // Only the whole-number parts are compared, so a stop of "2000" matches an old
                // bottom of 2000.0.
                if (std::trunc(scaleNumber(stop.str())) == std::trunc(oldBottom)) {
                    stop.set(scaleDepthText(newBottom));
                    scalesChanged = true;
                }
            }
        // The scales file is rewritten only when a stop actually moved.
        if (scalesChanged)
            rewrite.replace(scalesFile, scales.encode());
    }

    Bytes header;
    if (Status s = maintain::headerWithRange(session, session.header.TopDepth, newBottom, header); !s)
        return s;
    rewrite.replace(session.headerPath, std::move(header));
    // Nothing on disk changes before commit; if it fails, the session below keeps the old bottom
    // and scales.
    if (Status s = rewrite.commit(); !s)
        return s;
    session.header.BottomDepth = static_cast<float>(newBottom);
    if (scalesChanged)
        session.scales = scales;
    return Status::success();
}

} // namespace zel
