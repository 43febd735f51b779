// Rules the database exporters share: where a well's files are found from its data path, the
// depth step they use, and which curves the user chose.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Status.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/TextHelpers.h" // trimBlanks
#include "wellstore/WellHeader.h"
#include "wellstore/WellRules.h" // upperAscii, kCoreLogCount

namespace zel {

// The depth step of the exporters, from the header's units (cleaned, compared exactly with
// "meter" and "feet") and display scale: meter 2 / 5 / 1 for scale 600 / 1200 / other, feet
// 5 / 10 / 2; a data path containing "CORE" (any case) gives 0.2 (meter) or 1 (feet).
// Units that are neither give 1 for a well, and 1 for a core.
// True for a core log's data file: its name ends in ".core" and the core number.
bool isCoreDataPath(const std::filesystem::path& data);

float StepForUnits(std::string_view units, int displayScale, const std::filesystem::path& dataPath);
float StepForUnits(const WellHeader& header, const std::filesystem::path& dataPath);

// The data path up to, not including, its first ".WELL" (searched without regard to case),
// else its first ".CORE"; nothing when it holds neither.
std::optional<std::string> exportBasePath(const std::string& dataPath);

// One log the database exporters walk: the well itself or one of its cores.
struct ExportLog {
    std::filesystem::path headerPath;
    std::filesystem::path dataPath;
    WellHeader header;
    int core = 0; // 0 for the well, else the core number
};

// The logs of the well a data path names: the well (base path + ".well"), then, with cores, each
// core 1 to kCoreLogCount whose header (base path + ".hdrc" and the number) exists. Every log's
// file set passes validateWell before anything of it is read, and one that fails it fails the
// whole list, so that nothing is written for a damaged well; so does a header that is there but
// cannot be read (a folder of that name). Empty when the path names neither a well nor a core or
// the well's header does not exist.
Status exportLogs(const std::string& dataPath, std::vector<ExportLog>& out, bool withCores = true);

// Reads a header extension (13100 bytes from byte 1 of the file). NotFound when the file does not
// exist, which the exports take as a blank extension; any other failure is one to report.
Status readExportExtension(const std::filesystem::path& file, HeaderExtension& out);

// The curves chosen in the curve choice window: slot k (1..8) is exported when its tick is set and
// its extension, trimmed, is not empty.
using CurveTicks = std::array<bool, 8>;

// Depth records by 0-based index, read from the data file in blocks. Records past the end of
// the file read as blank.
class RecordBlocks {
  public:
    explicit RecordBlocks(std::filesystem::path dataPath, std::size_t blockRecords = 4096)
        : path_(std::move(dataPath)), block_(blockRecords) {}
    Status get(std::int64_t index, DepthRecord& out);

  private:
    std::filesystem::path path_;
    std::size_t block_;
    std::int64_t first_ = -1;
    std::vector<DepthRecord> records_;
};

// The depth records of a depth range, one after the other from the first, each with its depth
// top + r x step (counted from the top, never summed). Read in blocks, so the memory a walk holds
// does not grow with the range; a walk can be repeated as often as a writer needs.
class RecordWalk {
  public:
    RecordWalk(std::filesystem::path dataPath, float top, float bottom, float step);
    // The next record and its depth; false after the last one, or at a read that failed, which
    // status() then holds.
    bool next(float& depth, DepthRecord& record);
    const Status& status() const { return status_; }

  private:
    RecordBlocks blocks_;
    float top_, step_;
    std::int64_t rows_, next_ = 0;
    Status status_;
};

// The ten samples of a depth step of a curve file by 0-based step index, read in blocks.
// Steps past the end of the file, and every step of a missing file, read as -999.25.
class CurveBlocks {
  public:
    explicit CurveBlocks(std::filesystem::path file, std::size_t blockSteps = 4096);
    // Pointer to the ten samples of the step.
    const float* step(std::int64_t index);

  private:
    std::filesystem::path path_;
    std::size_t block_;
    std::uint64_t fileSize_ = 0;
    std::int64_t first_ = -1;
    std::vector<float> samples_;
};

// The largest of samples [from, to) of a step, starting from -999.25.
float maxSample(const float* samples, int from, int to);

} // namespace zel
