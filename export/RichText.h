// A small rich-text document: plain ANSI text loaded as it is, runs of it made bold, and the
// whole saved in RTF. Line ends (CR LF, or a lone CR or LF) become paragraph ends.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Status.h"

namespace zel {

class RichTextDocument {
  public:
    static constexpr std::size_t npos = std::string::npos;

    // Replaces the document by plain text (Windows-1252 bytes); nothing is bold.
    void loadPlainText(std::string text);
    const std::string& text() const { return text_; }

    // Position (0-based) of the first occurrence of what at or after start, compared without
    // regard to the case of ASCII letters; npos when there is none.
    std::size_t find(std::string_view what, std::size_t start) const;

    // Makes length characters from start bold; the part past the end of the text is ignored.
    void setBold(std::size_t start, std::size_t length);
    bool isBold(std::size_t pos) const { return pos < bold_.size() && bold_[pos]; }

    // The document in RTF, Windows-1252, in a fixed-pitch font so columns stay aligned.
    std::string toRtf() const;
    Status saveRtf(const std::filesystem::path& path) const;

  private:
    std::string text_;
    std::vector<bool> bold_;
};

} // namespace zel
