// Text files of the exports written while they are produced: lines go to the file in large
// pieces, so that what a writer holds does not grow with the length of the well, and the file
// still replaces the old one in one step.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "export/TextLines.h"
#include "platform/FileSystem.h"
#include "platform/Status.h"

namespace zel {

// Lines on their way into an open file. Every line ends with CR LF; texts are ANSI
// (Windows-1252) bytes as they come from the records. The first write the file refuses is kept
// and reported by flush(); nothing is written after it.
class AnsiTextWriter {
  public:
    // Lines are gathered up to this many bytes before they are handed to the file.
    static constexpr std::size_t kPieceBytes = 256 * 1024;

    explicit AnsiTextWriter(File& file);
    AnsiTextWriter(const AnsiTextWriter&) = delete;
    AnsiTextWriter& operator=(const AnsiTextWriter&) = delete;

    void line(std::string_view text) {
        raw(text);
        raw("\r\n");
    }
    void line(const PrintLine& l) { line(l.str()); }
    // Appends text without a line end (a line left unfinished, or lines gathered elsewhere).
    void raw(std::string_view text);
    // Hands every gathered line to the file; the first refused write, if any.
    Status flush();

  private:
    File& file_;
    std::string buffer_;
    Status status_;
};

// Replaces the file with the text `write` produces while it runs, through the current file
// layer: the text goes to a file beside the target that is renamed over it only when `write` and
// every write have succeeded, so a failure leaves the old file whole and no scratch file behind.
Status writeAnsiTextFile(const std::filesystem::path& target,
                         const std::function<Status(AnsiTextWriter&)>& write);

} // namespace zel
