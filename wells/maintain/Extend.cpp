#include "wells/maintain/Extend.h"

#include <cmath>

#include "session/CurveDefaults.h"
#include "wells/maintain/WellFiles.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/FileSetRewrite.h"
#include "wellstore/ValidateWell.h"

namespace zel {

double extendedBottom(double typed, double step) {
    const double block = 5.0 * step;
    return std::floor(std::floor(typed) / block) * block;
}

Status checkExtension(const WellSession& session, double newBottom) {
    if (!(session.header.BottomDepth > 0) || !(session.step > 0))
        return Status::invalidArgument(kOpenOldWellFirst);
    if (Status s = checkWellDepth(newBottom); !s)
        return s;
    if (!(newBottom > session.header.BottomDepth))
        return Status::invalidArgument(kEndDepthNotGreater);
    return checkWellRange(session.header.TopDepth, newBottom, session.step);
}

Status extendWell(WellSession& session, double newBottom) {
    if (Status s = checkExtension(session, newBottom); !s)
        return s;
    if (Status s = finishInterruptedRewrite(session.dataPath); !s)
        return s;
    const double oldBottom = session.header.BottomDepth, step = session.step;
    // One record for every depth from the old bottom to the new one, both included, and ten
    // samples a step likewise: what the well's files have always been extended by. The depths
    // were checked above, so the counts are bounded.
    const auto records = std::llround((newBottom - oldBottom) / step) + 1;
    const auto samples = std::llround(10.0 * (newBottom - oldBottom) / step) + 1;

    // The old files are copied and the blanks appended a block at a time: a long well is never
    // held in memory whole.
    FileSetRewrite rewrite(session.dataPath);
    const std::optional<std::uint64_t> dataBytes = fileio::size(session.dataPath);
    if (!dataBytes)
        return Status::notFound("Create a blank new file first");
    rewrite.replace(session.dataPath, [path = session.dataPath, bytes = *dataBytes, records](File& f) {
        if (Status s = appendCopyOf(f, path, bytes); !s)
            return s;
        return appendRepeated(f, Bytes(DepthRecord::kSize, 0), records);
    });

    Bytes missing(4);
    putF32(missing.data(), kNoSample);
    for (const auto& file : maintain::slotCurveFiles(session)) {
        // A torn last sample is dropped: the new samples start on a whole one.
        const std::uint64_t whole = fileio::size(file).value_or(0) / 4 * 4;
        rewrite.replace(file, [file, whole, samples, missing](File& f) {
            if (Status s = appendCopyOf(f, file, whole); !s)
                return s;
            return appendRepeated(f, missing, samples);
        });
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
                if (std::trunc(scaleNumber(stop.str())) == std::trunc(oldBottom)) {
                    stop.set(scaleDepthText(newBottom));
                    scalesChanged = true;
                }
            }
        if (scalesChanged)
            rewrite.replace(scalesFile, scales.encode());
    }

    Bytes header;
    if (Status s = maintain::headerWithRange(session, session.header.TopDepth, newBottom, header); !s)
        return s;
    rewrite.replace(session.headerPath, std::move(header));
    if (Status s = rewrite.commit(); !s)
        return s;
    session.header.BottomDepth = static_cast<float>(newBottom);
    if (scalesChanged)
        session.scales = scales;
    return Status::success();
}

} // namespace zel
