// File access shared by the SQL script and XML writers: the rows of a depth range, curve
// maxima read in blocks, and an output text file written as it is produced.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Status.h"

namespace zel {

// Rows handled per block when files are read.
inline constexpr std::size_t kExportBlockRows = 4096;

// The largest of the ten samples of each of count steps from step index first (0-based),
// starting from -999.25. Samples past the end of the file count as missing (-999.25); a
// missing file gives -999.25 for every step.
Status readStepMaxima(const std::filesystem::path& curveFile, std::int64_t first, std::size_t count,
                      std::vector<float>& out);

// An output file of ANSI lines, each ended by CR LF, written through the file layer in large
// pieces as it is produced. The file is emptied when it is opened; close() reports whether every
// write reached the file. A write that fails drops the lines after it, and close() then fails.
class AnsiLineStream {
  public:
    AnsiLineStream() = default;
    // A stream left without close() still writes the lines it holds.
    ~AnsiLineStream();
    AnsiLineStream(const AnsiLineStream&) = delete;
    AnsiLineStream& operator=(const AnsiLineStream&) = delete;

    Status open(const std::filesystem::path& path);
    void line(std::string_view text);
    void blankLine() { line(" "); } // the writers' empty line holds one blank
    Status close();

  private:
    void flush();

    std::unique_ptr<File> file_;
    std::filesystem::path path_;
    std::string buffer_;
    bool failed_ = false;
};

} // namespace zel
