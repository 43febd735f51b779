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

Status writeLogTypes(const std::filesystem::path& file, const CurveExtensions& ext) {
    std::string text;
    for (const auto& e : ext)
        text += e + "\r\n";
    return fileio::writeWhole(file, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

Status readCustomColors(const std::filesystem::path& file, CustomColors& out) {
    Bytes b;
    Status s = fileio::readAt(file, 0, 32, b);
    if (s)
        for (std::size_t i = 0; i < 8; ++i)
            out[i] = getI32(b.data() + 4 * i);
    return s;
}

Status writeCustomColors(const std::filesystem::path& file, const CustomColors& colors) {
    Bytes b(32);
    for (std::size_t i = 0; i < 8; ++i)
        putI32(b.data() + 4 * i, colors[i]);
    return fileio::writeWhole(file, b);
}

} // namespace zel
