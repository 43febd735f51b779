#include "export/SqlXmlFiles.h"

#include <algorithm>

#include "wellstore/Coding.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"

namespace zel {

Status readStepMaxima(const std::filesystem::path& curveFile, std::int64_t first, std::size_t count,
                      std::vector<float>& out) {
    out.assign(count, kNoSample);
    auto size = fileio::size(curveFile);
    if (!size || count == 0)
        return Status::success();
    const std::uint64_t begin = static_cast<std::uint64_t>(first) * kCurveStepBytes;
    if (begin >= *size)
        return Status::success();
    const std::size_t want = count * kCurveStepBytes;
    const std::size_t present = static_cast<std::size_t>(std::min<std::uint64_t>(want, *size - begin));
    Bytes bytes;
    if (Status s = fileio::readAt(curveFile, begin, present, bytes); !s)
        return s;
    const std::size_t samples = present / 4;
    for (std::size_t i = 0; i < samples; ++i) {
        float v = getF32(bytes.data() + 4 * i);
        float& m = out[i / kSamplesPerStep];
        if (v > m)
            m = v;
    }
    return Status::success();
}

AnsiLineStream::~AnsiLineStream() {
    if (file_)
        std::fclose(file_);
}

Status AnsiLineStream::open(const std::filesystem::path& path) {
    path_ = path;
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_)
        return Status::failure("Cannot write the file " + path.string());
    buffer_.resize(1 << 20);
    std::setvbuf(file_, buffer_.data(), _IOFBF, buffer_.size());
    failed_ = false;
    return Status::success();
}

void AnsiLineStream::line(std::string_view text) {
    if (!file_ || failed_)
        return;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
        std::fwrite("\r\n", 1, 2, file_) != 2)
        failed_ = true;
}

Status AnsiLineStream::close() {
    if (!file_)
        return Status::failure("Cannot write the file " + path_.string());
    bool closeFailed = std::fclose(file_) != 0;
    bool bad = failed_ || closeFailed;
    file_ = nullptr;
    if (bad)
        return Status::failure("Error writing the file " + path_.string());
    return Status::success();
}

} // namespace zel
