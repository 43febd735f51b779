// File access shared by the SQL script and XML writers: the rows of a depth range, curve
// maxima read in blocks, and an output text file written as it is produced.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Status.h"

namespace zel {

// Rows handled per block when files are read.
inline constexpr std::size_t kExportBlockRows = 4096;

// The largest of the ten samples of each of count steps from step index first (0-based),
// starting from -999.25. Samples past the end of the file count as missing (-999.25); a
// missing file gives -999.25 for every step.
Status readStepMaxima(const std::filesystem::path& curveFile, std::int64_t first, std::size_t count,
                      std::vector<float>& out);

// An output file of ANSI lines, each ended by CR LF, written through a large buffer. The file
// is replaced when it is opened; close() reports whether every write reached the disk.
class AnsiLineStream {
  public:
    AnsiLineStream() = default;
    ~AnsiLineStream();
    AnsiLineStream(const AnsiLineStream&) = delete;
    AnsiLineStream& operator=(const AnsiLineStream&) = delete;

    Status open(const std::filesystem::path& path);
    void line(std::string_view text);
    void blankLine() { line(" "); } // the writers' empty line holds one blank
    Status close();

  private:
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::vector<char> buffer_;
    bool failed_ = false;
};

} // namespace zel
