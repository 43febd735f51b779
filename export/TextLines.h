// The line rules of the text exports: print zones of 14 columns, and ANSI text files with CR LF
// line ends built in memory.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Status.h"

namespace zel {

// Pads the text with blanks to the start of the next print zone (always at least one blank).
inline void padToNextZone(std::string& text, std::size_t zoneWidth = 14) {
    text.resize((text.size() / zoneWidth + 1) * zoneWidth, ' ');
}

// A line of items written back to back; nextZone() pads with blanks to the start of the next
// print zone (columns 1, 15, 29, ...). An item that ends exactly on a zone start is followed by a
// whole empty zone, as the cursor is then already in that zone.
class PrintLine {
  public:
    static constexpr std::size_t kZoneWidth = 14;
    PrintLine& operator<<(std::string_view item) {
        text_.append(item);
        return *this;
    }
    PrintLine& nextZone();
    const std::string& str() const { return text_; }

  private:
    std::string text_;
};

// An output text file built in memory and written in one piece: every line ends with CR LF.
// Texts are passed as ANSI (Windows-1252) bytes, as they come from the records.
class AnsiTextFile {
  public:
    void line(std::string_view text) {
        data_.append(text);
        data_.append("\r\n");
    }
    void line(const PrintLine& l) { line(l.str()); }
    // Appends text without a line end (a line that an error left unfinished).
    void raw(std::string_view text) { data_.append(text); }
    const std::string& data() const { return data_; }
    bool empty() const { return data_.empty(); }
    // Replaces the file with the lines written so far.
    Status save(const std::filesystem::path& path) const;

  private:
    std::string data_;
};

} // namespace zel
