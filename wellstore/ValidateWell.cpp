/*
 * Implements the depth and file-set checks; each returns a Status whose message names the value
 * refused. checkWellRange builds on checkWellDepth. validateWell runs its size and existence tests
 * first, then reads and decodes the header and applies validateDepthRange.
 */
#include "wellstore/ValidateWell.h"

#include <cmath>

#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"

namespace zel {
namespace {

std::string depthText(double d) {
    return shortNumberText(d);
}

// Built once at static initialisation as the integer text of the limit, without a fraction.
const std::string kLimitText = std::to_string(static_cast<long long>(kMaxWellDepth));

} // namespace

Status checkWellDepth(double depth) {
    // NaN and infinities fail isfinite; a depth of exactly 1000000 or -1000000 passes.
    if (std::isfinite(depth) && std::fabs(depth) <= kMaxWellDepth)
        return Status::success();
    return Status::invalidArgument("A depth must lie between -" + kLimitText + " and " + kLimitText + ": " +
                                   depthText(depth));
}

Status checkWellRange(double top, double bottom, double step) {
    if (Status s = checkWellDepth(top); !s)
        return s;
    if (Status s = checkWellDepth(bottom); !s)
        return s;
    // The negated comparisons also refuse a NaN step. A top equal to the bottom is allowed.
    if (!(top <= bottom) || !(step > 0))
        return Status::invalidArgument("The depth range is reversed: from " + depthText(top) + " to " +
                                       depthText(bottom));
    // Counts both ends, and the 1e-4 slack absorbs rounding: 0 to 10 by 0.1 gives about 100,
    // floored to 100, so 101 steps.
    const double steps = std::floor((bottom - top) / step + 1e-4) + 1;
    if (steps > static_cast<double>(kMaxWellSteps))
        return Status::invalidArgument("A well may hold at most " + std::to_string(kMaxWellSteps) +
                                       " depth steps: from " + depthText(top) + " to " + depthText(bottom) +
                                       " by " + depthText(step) + " would be " +
                                       std::to_string(static_cast<long long>(steps)));
    return Status::success();
}

Status validateDepthRange(float top, float bottom, const std::filesystem::path& headerFile) {
    // A float widens exactly to double, so the same limits apply as for new wells.
    if (checkWellDepth(top) && checkWellDepth(bottom) && top <= bottom)
        return Status::success();
    return Status::corruption("The header holds no valid depth range: " + headerFile.string() + " (from " +
                              depthText(top) + " to " + depthText(bottom) + ")");
}

Status validateWell(const std::filesystem::path& headerFile, const std::filesystem::path& dataFile,
                    WellHeader& header) {
    auto headerSize = fileio::size(headerFile);
    if (!headerSize)
        return Status::notFound("Create a blank new file first");
    // A file of 50 bytes or less counts as never set up and gets its own message, apart from a
    // damaged header.
    if (*headerSize <= 50)
        return Status::corruption("Need to create a blank well file first");
    if (*headerSize != WellHeader::kSize)
        return Status::corruption("The header file is damaged: " + headerFile.string() + " holds " +
                                  std::to_string(*headerSize) + " bytes instead of 2859");
    if (!fileio::exists(dataFile))
        return Status::notFound("Create a blank new file first");
    Bytes b;
    if (Status st = fileio::readAt(headerFile, 0, WellHeader::kSize, b); !st)
        return st;
    WellHeader h = WellHeader::decode(b);
    if (Status st = validateDepthRange(h, headerFile); !st)
        return st;
    // header is assigned only after every check passes, so a failure leaves the caller's header
    // untouched.
    header = h;
    return Status::success();
}

} // namespace zel
