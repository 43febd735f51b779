/*
 * Blanks the chosen kinds of data between two typed depths of an open well. eraseRange snaps both
 * depths to the step and checks them against the header. It then changes whole curve, data and
 * text files in memory and hands each changed one to a single FileSetRewrite. That rewrite commits
 * them together. Curve samples are cleared only strictly between the two depths, while depth
 * records are cleared over both ends.
 */
#include "wells/maintain/RangeErase.h"

#include <cmath>

#include "wells/maintain/WellFiles.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/FileSetRewrite.h"
#include "wellstore/ValidateWell.h"

namespace zel {

// Adds half a step and truncates, so a positive depth goes to the nearest step with halves rounded
// up: 7.4 with a step of 0.5 gives trunc(15.3) = 15, so 7.5.
double snapToStep(double depth, double step) {
    return std::trunc(depth / step + 0.5) * step;
}

Status eraseRange(const WellSession& session, double fromTyped, double toTyped, const EraseSelection& sel) {
    const double top = session.header.TopDepth, bottom = session.header.BottomDepth, step = session.step;
    if (!(step > 0))
        return Status::invalidArgument(kIllegalDepthRange);
    if (Status s = checkWellDepth(fromTyped); !s)
        return s;
    if (Status s = checkWellDepth(toTyped); !s)
        return s;
    const double from = snapToStep(fromTyped, step), to = snapToStep(toTyped, step);
    // Written so that a depth that is not a number fails every comparison and is refused.
    if (!(from >= top && from <= bottom && to >= top && to <= bottom && from < to))
        return Status::invalidArgument(kIllegalDepthRange);
    // Called before any file is read or the FileSetRewrite below is made, so the reads see
    // whatever it leaves behind.
    if (Status s = finishInterruptedRewrite(session.dataPath); !s)
        return s;
    // Step indexes from the top: with top 1000, step 1 and typed depths 1003.4 and 1010, the
    // depths snap to 1003 and 1010, giving a = 3 and b = 10.
    const std::int64_t a = std::llround((from - top) / step), b = std::llround((to - top) / step);

    FileSetRewrite rewrite(session.dataPath);
    // Slot i of the selection goes with curveExtensions[i]; a slot that is not chosen, has no
    // extension, or has no file is skipped.
    for (std::size_t slot = 0; slot < 8; ++slot) {
        const std::string& ext = session.curveExtensions[slot];
        if (!sel.curves[slot] || ext.empty())
            continue;
        const auto file = session.file(ext);
        if (!fileio::exists(file))
            continue;
        Bytes curve;
        if (Status s = fileio::readWhole(file, curve); !s)
            return s;
        // There are ten samples a step, so sample 10·k lies at the depth of step k: with a = 3 and
        // b = 10, samples 31 to 99 are cleared, and 30 and 100 keep their values. putSample grows
        // a short file with zero bytes.
        for (std::int64_t i = 10 * a + 1; i <= 10 * b - 1; ++i)
            maintain::putSample(curve, i, kNoSample);
        rewrite.replace(file, std::move(curve));
    }

    // The data file is read and rewritten only when some record field is chosen.
    const bool records = sel.depthColumn || sel.engineeringText || sel.oilStain || sel.porosityType ||
                         sel.percentPorosity || sel.lithology || sel.grainSize || sel.roundness ||
                         sel.sorting || sel.sneiderIndex || sel.lithologyText;
    if (records && fileio::exists(session.dataPath)) {
        Bytes data;
        if (Status s = fileio::readWhole(session.dataPath, data); !s)
            return s;
        // A text that a step outside the range still shows stays in use.
        const maintain::TextLinks outside = maintain::linksOutside(data, a, b);
        // Each file is loaded on its first free only, so a text file nothing is freed in is
        // neither read nor rewritten.
        maintain::TextFileEdit litho(session.file(".ltxt"), TextFile::Litho);
        maintain::TextFileEdit eng(session.file(".etxt"), TextFile::Eng);
        for (std::int64_t k = a; k <= b; ++k) {
            DepthRecord r = maintain::recordAt(data, k);
            if (sel.engineeringText)
                for (auto& e : r.EngTextRecNo) {
                    // A text linked twice inside the range is freed twice; the second free writes
                    // the same 0 again.
                    if (e > 0 && !outside.eng.count(e))
                        if (Status s = eng.free(e); !s)
                            return s;
                    // The link is cleared even when the text stays in use outside the range.
                    e = 0;
                }
            if (sel.lithologyText) {
                if (r.LithoTextRecNo > 0 && !outside.litho.count(r.LithoTextRecNo))
                    if (Status s = litho.free(r.LithoTextRecNo); !s)
                        return s;
                r.LithoTextRecNo = 0;
            }
            if (sel.oilStain)
                r.OilStain = 0;
            if (sel.porosityType)
                r.PorosityType = 0;
            if (sel.percentPorosity)
                r.PercentPorosity = 0;
            if (sel.lithology) {
                r.LithUpper = r.LithLower = 0;
                r.SymbolsUpper = {};
                r.SymbolsLower = {};
            }
            if (sel.grainSize)
                r.GrainSize = 0;
            if (sel.roundness)
                r.Roundness = 0;
            if (sel.sorting)
                r.Sorting = 0;
            if (sel.sneiderIndex)
                r.SneiderIndex = 0;
            if (sel.depthColumn) {
                r.TopMark.set("");
                r.BottomMark.set("");
                r.DepthText.set("");
            }
            // Records past the end of the file come back blank from recordAt, and putRecord grows
            // the data to hold them.
            maintain::putRecord(data, k, r);
        }
        if (litho.changed)
            rewrite.replace(litho.path, std::move(litho.bytes));
        if (eng.changed)
            rewrite.replace(eng.path, std::move(eng.bytes));
        rewrite.replace(session.dataPath, std::move(data));
    }
    // Nothing chosen, or no chosen file present: there is nothing to commit.
    if (rewrite.empty())
        return Status::success();
    return rewrite.commit();
}

} // namespace zel
