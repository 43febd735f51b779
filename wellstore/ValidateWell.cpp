#include "wellstore/ValidateWell.h"

#include <cmath>
#include <cstdio>

#include "wellstore/FileIO.h"

namespace zel {
namespace {

bool saneDepth(float d) {
    return std::isfinite(d) && std::fabs(d) <= kMaxWellDepth;
}

std::string depthText(float d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(d));
    return buf;
}

} // namespace

Status validateDepthRange(float top, float bottom, const std::filesystem::path& headerFile) {
    if (saneDepth(top) && saneDepth(bottom) && top <= bottom)
        return Status::success();
    return Status::corruption("The header holds no valid depth range: " + headerFile.string() + " (from " +
                              depthText(top) + " to " + depthText(bottom) + ")");
}

Status validateWell(const std::filesystem::path& headerFile, const std::filesystem::path& dataFile,
                    WellHeader& header) {
    auto headerSize = fileio::size(headerFile);
    if (!headerSize)
        return Status::notFound("Create a blank new file first");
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
    header = h;
    return Status::success();
}

} // namespace zel
