/*
 * Reads and writes the two small slot files of a well. The log types are text split into at most
 * eight trimmed lines and written back as eight CR LF lines. The colours are eight 32-bit integers
 * in one 32-byte block. Both writers use writeWhole, so the old file stays whole on failure.
 */
#include "wellstore/CurveSlotFiles.h"

#include "wellstore/Coding.h"
#include "wellstore/FileIO.h"

namespace zel {

Status readLogTypes(const std::filesystem::path& file, CurveExtensions& out) {
    Bytes b;
    Status s = fileio::readWhole(file, b);
    if (!s)
        return s;
    out.fill("");
    std::size_t slot = 0;
    std::string line;
    // The index one past the end acts as a final line break, so a last line without one still
    // fills a slot. A file ending in LF adds no extra empty slot, and lines past the eighth are
    // ignored.
    for (std::size_t i = 0; i <= b.size() && slot < out.size(); ++i) {
        char c = i < b.size() ? static_cast<char>(b[i]) : '\n';
        if (c == '\n') {
            if (i < b.size() || !line.empty())
                out[slot++] = trimBlanksAndNuls(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    return s;
}

Bytes encodeLogTypes(const CurveExtensions& ext) {
    Bytes text;
    for (const auto& e : ext) {
        text.insert(text.end(), e.begin(), e.end());
        text.push_back('\r');
        text.push_back('\n');
    }
    return text;
}

Status writeLogTypes(const std::filesystem::path& file, const CurveExtensions& ext) {
    return fileio::writeWhole(file, encodeLogTypes(ext));
}

Status readCustomColors(const std::filesystem::path& file, CustomColors& out) {
    Bytes b;
    // readAt zero-fills the 32 bytes, so a short file gives 0 for the missing colours; on failure
    // out keeps its values.
    Status s = fileio::readAt(file, 0, 32, b);
    if (s)
        for (std::size_t i = 0; i < 8; ++i)
            out[i] = getI32(b.data() + 4 * i);
    return s;
}

Bytes encodeCustomColors(const CustomColors& colors) {
    Bytes b(32);
    for (std::size_t i = 0; i < 8; ++i)
        putI32(b.data() + 4 * i, colors[i]);
    return b;
}

Status writeCustomColors(const std::filesystem::path& file, const CustomColors& colors) {
    return fileio::writeWhole(file, encodeCustomColors(colors));
}

} // namespace zel
