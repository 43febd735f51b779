/*
 * Reads curve files step by step and writes text files line by line. readStepMaxima reduces the
 * raw float samples of a range of steps to one maximum per step. AnsiLineStream gathers CR
 * LF-ended lines in a buffer, writes it in large pieces and remembers the first write failure so
 * that close can report it.
 */
#include "export/SqlXmlFiles.h"

#include <algorithm>

#include "wellstore/Coding.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"

namespace zel {

Status readStepMaxima(const std::filesystem::path& curveFile, std::int64_t first, std::size_t count,
                      std::vector<float>& out) {
    // Every step starts as kNoSample, so a missing file, a count of zero or a range past the end
    // leaves that value instead of failing.
    out.assign(count, kNoSample);
    auto size = fileio::size(curveFile);
    if (!size || count == 0)
        return Status::success();
    const std::uint64_t begin = static_cast<std::uint64_t>(first) * kCurveStepBytes;
    if (begin >= *size)
        return Status::success();
    const std::size_t want = count * kCurveStepBytes;
    // Only the bytes the file holds are read; steps past its end keep kNoSample.
    const std::size_t present = static_cast<std::size_t>(std::min<std::uint64_t>(want, *size - begin));
    Bytes bytes;
    if (Status s = fileio::readAt(curveFile, begin, present, bytes); !s)
        return s;
    const std::size_t samples = present / 4;
    for (std::size_t i = 0; i < samples; ++i) {
        float v = getF32(bytes.data() + 4 * i);
        // Sample i belongs to step i / kSamplesPerStep, and each step keeps the largest of its
        // samples.
        float& m = out[i / kSamplesPerStep];
        if (v > m)
            m = v;
    }
    return Status::success();
}

namespace {

// Lines are gathered up to this many bytes before they are written.
constexpr std::size_t kStreamBuffer = 1 << 20;

} // namespace

AnsiLineStream::~AnsiLineStream() {
    if (file_ && !failed_)
        flush();
}

Status AnsiLineStream::open(const std::filesystem::path& path) {
    path_ = path;
    file_.reset();
    if (!fileio::open(path, OpenMode::Truncate, file_))
        return Status::ioError("Cannot write the file " + path.string());
    buffer_.clear();
    buffer_.reserve(kStreamBuffer);
    failed_ = false;
    return Status::success();
}

void AnsiLineStream::line(std::string_view text) {
    if (!file_ || failed_)
        return;
    // Written out before a line would outgrow the buffer, which then never needs a larger copy.
    if (buffer_.size() + text.size() + 2 > kStreamBuffer)
        flush();
    buffer_.append(text);
    buffer_.append("\r\n");
}

void AnsiLineStream::flush() {
    // The buffer is cleared even when the write fails; failed_ then stops line and the destructor
    // from writing.
    if (!buffer_.empty() && !file_->append(buffer_))
        failed_ = true;
    buffer_.clear();
}

Status AnsiLineStream::close() {
    if (!file_)
        return Status::ioError("Cannot write the file " + path_.string());
    if (!failed_)
        flush();
    const bool closeFailed = !file_->close();
    // Resetting file_ makes a second close report an error and makes later lines be ignored.
    file_.reset();
    if (failed_ || closeFailed)
        return Status::ioError("Error writing the file " + path_.string());
    return Status::success();
}

} // namespace zel
