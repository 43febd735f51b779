/*
 * Builds the text lines of a well picker from the subdirectories of a directory. Each
 * subdirectory, taken in sorted path order, is searched for its first file ending in ".hdr" in any
 * case. It is kept only when that file is exactly the header size and reads whole, and it becomes
 * a line of the header's base name followed by the decoded identifier. A subdirectory that fails
 * any of these steps is skipped without a message.
 */
#include "wellstore/WellList.h"

#include <algorithm>

#include "wellstore/FileIO.h"
#include "wellstore/WellHeader.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

// A name shorter than four characters cannot hold the extension, and the substring below would
// then start before the name.
bool hasHdrExtension(const std::string& name) {
    if (name.size() < 4)
        return false;
    return equalNoCaseAscii(std::string_view(name).substr(name.size() - 4), ".HDR");
}

// The listing is sorted by full path, so the choices below do not depend on the order the folder
// lists its entries; an unreadable folder gives an empty list.
std::vector<std::filesystem::path> sortedEntries(const std::filesystem::path& dir, bool directories) {
    std::vector<std::filesystem::path> out;
    FileSystem& fs = currentFileSystem();
    std::vector<std::string> names;
    if (!fs.children(dir, names))
        return out;
    for (const auto& name : names) {
        std::filesystem::path p = dir / name;
        if (directories ? fs.isDirectory(p) : fs.isFile(p))
            out.push_back(p);
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

std::vector<WellListEntry> buildWellList(const std::filesystem::path& directory) {
    std::vector<WellListEntry> list;
    for (const auto& sub : sortedEntries(directory, true)) {
        std::filesystem::path header;
        for (const auto& f : sortedEntries(sub, false))
            if (hasHdrExtension(f.filename().string())) {
                header = f;
                break;
            }
        // A size that cannot be read counts as 0 and so fails the check.
        if (header.empty() || fileio::size(header).value_or(0) != WellHeader::kSize)
            continue;
        Bytes b;
        if (!fileio::readAt(header, 0, WellHeader::kSize, b))
            continue;
        WellHeader h = WellHeader::decode(b);

        std::string name = header.filename().string();
        // The base ends at the first '.', so "WELLA.x.hdr" gives "WELLA". resize pads it to 20
        // columns and cuts a longer base to 20.
        std::string base = name.substr(0, name.find('.'));
        std::string line = base.empty() ? std::string(19, ' ') : base;
        if (!base.empty())
            line.resize(20, ' ');
        std::string uwi = h.Uwi.str();
        // The identifier is followed by the first NTS location with no separator between them.
        line += uwi.empty() ? " unknown" : " " + uwi + h.NtsLocation[0].str();
        list.push_back({line, sub});
    }
    return list;
}

} // namespace zel
