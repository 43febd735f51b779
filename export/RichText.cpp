/*
 * Keeps plain text with one bold flag per byte and renders it as RTF. loadPlainText sizes the
 * flags to the text, setBold marks runs and find searches. toRtf walks the bytes once and writes a
 * bold switch only where the flag changes; saveRtf writes that string whole.
 */
#include "export/RichText.h"

#include "wellstore/FileIO.h"
#include "wellstore/WellRules.h"

namespace zel {

void RichTextDocument::loadPlainText(std::string text) {
    text_ = std::move(text);
    // Keeps bold_ exactly as long as text_, because toRtf reads bold_[i] for every byte of the
    // text.
    bold_.assign(text_.size(), false);
}

std::size_t RichTextDocument::find(std::string_view what, std::size_t start) const {
    // Start is checked before the subtraction, so text_.size() - start cannot wrap; an empty
    // pattern finds nothing.
    if (what.empty() || start > text_.size() || what.size() > text_.size() - start)
        return npos;
    const std::string_view text = text_;
    for (std::size_t i = start; i + what.size() <= text.size(); ++i)
        if (equalNoCaseAscii(text.substr(i, what.size()), what))
            return i;
    return npos;
}

void RichTextDocument::setBold(std::size_t start, std::size_t length) {
    // Testing i - start instead of start + length avoids overflow when length is huge, such as
    // npos.
    for (std::size_t i = start; i < text_.size() && i - start < length; ++i)
        bold_[i] = true;
}

std::string RichTextDocument::toRtf() const {
    static const char* kHex = "0123456789abcdef";
    std::string out =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}\r\n"
        "\\viewkind4\\uc1\\pard\\f0\\fs20 ";
    bool bold = false;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const auto c = static_cast<unsigned char>(text_[i]);
        if (bold_[i] != bold) {
            bold = bold_[i];
            out += bold ? "\\b " : "\\b0 ";
        }
        if (c == '\r' || c == '\n') {
            // A CR LF pair is taken as one paragraph end, so "a\r\nb" gives one \par, not two.
            if (c == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n')
                ++i;
            out += "\\par\r\n";
        } else if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c >= 128) {
            out += "\\'";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else if (c >= 32) {
            out += static_cast<char>(c);
        }
    }
    if (bold)
        out += "\\b0 ";
    out += "}\r\n";
    return out;
}

Status RichTextDocument::saveRtf(const std::filesystem::path& path) const {
    std::string rtf = toRtf();
    return fileio::writeWhole(path, reinterpret_cast<const std::uint8_t*>(rtf.data()), rtf.size());
}

} // namespace zel
