/*
 * Finds the header's logo bitmaps in the program folder. Built-in logos are found by fixed file
 * names through findProgramFile. Client logos are found in a ClientLogos folder whose name is
 * matched without regard to case. Folder listings come from currentFileSystem() and are sorted, so
 * matches and list order do not depend on the order of the listing. clientLogoFile maps a list
 * entry back to a path. It rejects any entry that holds a path separator, so only direct children
 * of the folder are looked up.
 */
#include "printing/LogoFiles.h"

#include <algorithm>

#include "catalogs/SymbolCatalog.h"
#include "platform/FileSystem.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellRules.h"

namespace zel::print {
namespace {

// A child of a folder whose name equals `name` without regard to case.
std::optional<std::string> childNamed(const std::filesystem::path& dir, const std::string& name) {
    std::vector<std::string> names;
    // A folder that cannot be listed yields nothing.
    if (!currentFileSystem().children(dir, names))
        return std::nullopt;
    // An exact match wins over a case-blind one. Among case-blind matches the byte-order sort
    // decides, so "CLIENTLOGOS" comes before "clientlogos".
    std::sort(names.begin(), names.end());
    for (const std::string& n : names)
        if (n == name)
            return n;
    for (const std::string& n : names)
        if (equalNoCaseAscii(n, name))
            return n;
    return std::nullopt;
}

} // namespace

std::vector<std::string> logoListEntries() {
    return {"ORSA logo", "BENTA logo", "KELDA logo"};
}

std::optional<std::filesystem::path> clientLogoFolder(const std::filesystem::path& programDir) {
    auto name = childNamed(programDir, "ClientLogos");
    // A file that merely has the folder's name does not count.
    if (!name || !currentFileSystem().isDirectory(programDir / *name))
        return std::nullopt;
    return programDir / *name;
}

std::vector<std::string> clientLogoListEntries(const std::filesystem::path& programDir) {
    // "Not Listed" comes first even when the folder is missing or cannot be read.
    std::vector<std::string> out = {"Not Listed"};
    auto folder = clientLogoFolder(programDir);
    if (!folder)
        return out;
    std::vector<std::string> names;
    if (!currentFileSystem().children(*folder, names))
        return out;
    std::sort(names.begin(), names.end());
    for (const std::string& n : names)
        if (n.size() > 4 && equalNoCaseAscii(n.substr(n.size() - 4), ".bmp") &&
            currentFileSystem().isFile(*folder / n))
            out.push_back(n);
    return out;
}

std::optional<std::filesystem::path> clientLogoFile(const std::filesystem::path& programDir,
                                                    const std::string& listText) {
    const std::string name = CleanText(listText);
    // An entry that is empty after trimming yields nothing.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        return std::nullopt;
    auto folder = clientLogoFolder(programDir);
    if (!folder)
        return std::nullopt;
    // The case-blind match lets an entry still resolve if the file's case differs on disk.
    auto file = childNamed(*folder, name);
    if (!file || !currentFileSystem().isFile(*folder / *file))
        return std::nullopt;
    return *folder / *file;
}

std::string logoFileName(const std::string& listText) {
    const std::string key = upperAscii(CleanText(listText));
    // The text is trimmed and upper-cased first, so "kelda logo " matches. Any other text, empty
    // text included, falls back to orsalogo.bmp.
    if (key == "BENTA LOGO")
        return "BENTA.bmp";
    if (key == "KELDA LOGO")
        return "kelda.bmp";
    return "orsalogo.bmp";
}

std::optional<std::filesystem::path> logoFile(const std::filesystem::path& programDir,
                                              const std::string& listText) {
    return findProgramFile(programDir, logoFileName(listText));
}

} // namespace zel::print
