/*
 * Keeps printer choices as small files in the program folder: a one-line default-printer file
 * converted between UTF-8 and ANSI, and per-printer settings files whose bytes pass through
 * unchanged. Read failures fold into nothing; write failures come back as the Status of the
 * whole-file write.
 */
#include "printing/PrinterFiles.h"

#include "wellstore/Ansi.h"
#include "wellstore/FileIO.h"

namespace zel::print {

// An unreadable file counts as missing, and an empty one gives an empty name. Only the text before
// the first CR or LF is kept, so the CR LF the writer appends never reaches the name.
std::optional<std::string> readDefaultPrinter(const std::filesystem::path& programDir) {
    const auto file = programDir / kDefaultPrinterFile;
    if (!fileio::exists(file))
        return std::nullopt;
    Bytes b;
    if (!fileio::readWhole(file, b))
        return std::nullopt;
    std::string text(b.begin(), b.end());
    const std::size_t end = text.find_first_of("\r\n");
    if (end != std::string::npos)
        text.erase(end);
    return ansi::toUtf8(text);
}

Status writeDefaultPrinter(const std::filesystem::path& programDir, const std::string& deviceName) {
    const std::string line = ansi::fromUtf8(deviceName) + "\r\n";
    return fileio::writeWhole(programDir / kDefaultPrinterFile, Bytes(line.begin(), line.end()));
}

std::string settingsFileName(const std::string& deviceName) {
    std::string name = deviceName;
    for (char& c : name)
        if (c == '\\' || c == '/')
            c = '_';
    return name + ".DocSettings";
}

// Settings come back byte for byte with no ANSI conversion; an empty file gives an empty string,
// not nothing.
std::optional<std::string> readPrinterSettings(const std::filesystem::path& programDir,
                                               const std::string& deviceName) {
    const auto file = programDir / settingsFileName(deviceName);
    if (!fileio::exists(file))
        return std::nullopt;
    Bytes b;
    if (!fileio::readWhole(file, b))
        return std::nullopt;
    return std::string(b.begin(), b.end());
}

Status writePrinterSettings(const std::filesystem::path& programDir, const std::string& deviceName,
                            const std::string& settings) {
    return fileio::writeWhole(programDir / settingsFileName(deviceName),
                              Bytes(settings.begin(), settings.end()));
}

} // namespace zel::print
