/*
 * Finds a well's logs from its data path, picks the exporters' depth step, and reads depth records
 * and curve samples a block at a time. exportLogs validates each log before any writer reads it.
 * RecordWalk steps through a depth range on top of RecordBlocks, which keeps one block of records
 * and rereads when an index falls outside it. CurveBlocks does the same for curve files of ten
 * 4-byte floats a step.
 */
#include "export/ExportShared.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/ValidateWell.h"
#include "wellstore/WellPaths.h"
#include "wellstore/WellSession.h"

namespace zel {

bool isCoreDataPath(const std::filesystem::path& data) {
    std::string name = upperAscii(data.filename().string());
    // rfind takes the last ".CORE", and the digit check after it accepts none: "X.core2" and
    // "X.core" are cores, "X.cores" is not.
    auto pos = name.rfind(".CORE");
    if (pos == std::string::npos)
        return false;
    for (std::size_t i = pos + 5; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

float StepForUnits(std::string_view units, int displayScale, const std::filesystem::path& dataPath) {
    std::string u = CleanText(units);
    // Exact comparisons after CleanText; a units word other than these two falls through to a step
    // of 1.
    bool meter = u == "meter", feet = u == "feet";
    // Only a core log's data file (".core" and its number) takes the core step: a well whose
    // directory or name merely contains "core" is a well.
    if (isCoreDataPath(dataPath))
        return meter ? 0.2f : 1.0f;
    if (meter)
        return displayScale == 600 ? 2.0f : displayScale == 1200 ? 5.0f : 1.0f;
    if (feet)
        return displayScale == 600 ? 5.0f : displayScale == 1200 ? 10.0f : 2.0f;
    return 1.0f;
}

float StepForUnits(const WellHeader& header, const std::filesystem::path& dataPath) {
    return StepForUnits(header.Units.rawView(), header.DisplayScale, dataPath);
}

std::optional<std::string> exportBasePath(const std::string& dataPath) {
    // Searched in an upper-case copy but cut from the original, so the base keeps its case:
    // "D:/W/Ab.Well" gives "D:/W/Ab".
    std::string upper = upperAscii(dataPath);
    auto pos = upper.find(".WELL");
    if (pos == std::string::npos)
        pos = upper.find(".CORE");
    if (pos == std::string::npos)
        return std::nullopt;
    return dataPath.substr(0, pos);
}

Status exportLogs(const std::string& dataPath, std::vector<ExportLog>& out, bool withCores) {
    // out is emptied first and only replaced once every log has passed, so a failure leaves it
    // empty.
    out.clear();
    auto base = exportBasePath(dataPath);
    if (!base)
        return Status::success();
    std::vector<ExportLog> logs;
    for (int n = 0; n <= (withCores ? kCoreLogCount : 0); ++n) {
        const std::string number = n == 0 ? std::string() : std::to_string(n);
        ExportLog log;
        log.core = n;
        log.headerPath = findWithSuffix(*base, (n == 0 ? ".hdr" : ".hdrc") + number);
        // A missing header means no such log; one that is there but cannot be read stops the list.
        std::unique_ptr<File> header;
        // The header is opened only to learn whether it exists, and closed again before
        // validateWell reads it.
        if (Status s = fileio::open(log.headerPath, OpenMode::Read, header); !s) {
            if (!s.isNotFound())
                return s;
            // With no well header the cores are not looked for.
            if (n == 0)
                return Status::success();
            continue;
        }
        header.reset();
        log.dataPath = findWithSuffix(*base, (n == 0 ? ".well" : ".core") + number);
        if (Status s = validateWell(log.headerPath, log.dataPath, log.header); !s)
            return s;
        logs.push_back(std::move(log));
    }
    out = std::move(logs);
    return Status::success();
}

Status readExportExtension(const std::filesystem::path& file, HeaderExtension& out) {
    Bytes b;
    // Any read failure, NotFound included, is returned as it is, leaving out untouched.
    if (Status s = fileio::readAt(file, 0, HeaderExtension::kSize, b); !s)
        return s;
    out = HeaderExtension::decode(b);
    return Status::success();
}

Status RecordBlocks::get(std::int64_t index, DepthRecord& out) {
    // The message gives the 1-based record number.
    if (index < 0)
        return Status::invalidArgument("Bad record number " + std::to_string(index + 1) + " in " +
                                       path_.string());
    if (first_ < 0 || index < first_ || index >= first_ + static_cast<std::int64_t>(records_.size())) {
        // A miss reads a fresh block starting at this record (1-based, index + 1); on failure
        // first_ is reset so the next call reads again.
        Status s = readDepthRecords(path_, index + 1, block_, records_);
        if (!s) {
            first_ = -1;
            return s;
        }
        first_ = index;
    }
    out = records_[static_cast<std::size_t>(index - first_)];
    return Status::success();
}

RecordWalk::RecordWalk(std::filesystem::path dataPath, float top, float bottom, float step)
    : blocks_(std::move(dataPath)), top_(top), step_(step), rows_(depthRows(top, bottom, step)) {}

bool RecordWalk::next(float& depth, DepthRecord& record) {
    // Once status_ holds a failure, every later call returns false at once.
    if (!status_ || next_ >= rows_)
        return false;
    if (status_ = blocks_.get(next_, record); !status_)
        return false;
    // depthForRecord takes the 1-based record number, so row 0 lies at the top.
    depth = static_cast<float>(depthForRecord(next_ + 1, top_, step_));
    ++next_;
    return true;
}

CurveBlocks::CurveBlocks(std::filesystem::path file, std::size_t blockSteps)
    : path_(std::move(file)), block_(blockSteps) {
    // A size that cannot be had counts as 0 bytes, so every step then reads as -999.25.
    fileSize_ = fileio::size(path_).value_or(0);
}

const float* CurveBlocks::step(std::int64_t index) {
    if (first_ < 0 || index < first_ || index >= first_ + static_cast<std::int64_t>(block_)) {
        first_ = index < 0 ? 0 : index;
        // The block is filled with -999.25 before the read, so a short or failed read leaves the
        // rest blank. Each step is 40 bytes: with blocks of 4096, index 5000 starts at byte 200000
        // and reads at most 163840 bytes.
        samples_.assign(block_ * 10, -999.25f);
        std::uint64_t begin = static_cast<std::uint64_t>(first_) * 40;
        if (begin < fileSize_) {
            std::size_t n =
                static_cast<std::size_t>(std::min<std::uint64_t>(fileSize_ - begin, block_ * 40)) / 4;
            Bytes b;
            if (fileio::readAt(path_, begin, n * 4, b))
                for (std::size_t i = 0; i < n; ++i)
                    samples_[i] = getF32(b.data() + 4 * i);
        }
    }
    if (index < 0)
        return samples_.data(); // never asked for; keeps the pointer valid
    return samples_.data() + static_cast<std::size_t>(index - first_) * 10;
}

float maxSample(const float* samples, int from, int to) {
    // An empty range returns -999.25, as does one whose samples all lie below it.
    float m = -999.25f;
    for (int j = from; j < to; ++j)
        if (samples[j] > m)
            m = samples[j];
    return m;
}

} // namespace zel
