/*
 * Checks archive entries before extraction and gathers a folder's files for archiving.
 * checkEntriesForExtraction runs each entry through checkEntryName, which splits names with
 * entryComponents. It then refuses special files, duplicate names and sizes beyond the expansion
 * limit or the free space. The first problem found ends the check with a message built by refused.
 * collectFolder walks a folder recursively through the FileSystem interface and appends its
 * regular files sorted by their relative name.
 */
#include "platform/Archive.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace zel {
namespace {

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// Names Windows keeps for devices, whatever extension follows them: an archive made there may
// hold them, and extracting one on Windows opens the device instead of a file.
bool isDeviceName(std::string_view component) {
    // Only the part before the first dot counts, trailing spaces dropped and compared upper-case:
    // "con.txt" and "Nul " both match.
    std::string base = upper(component.substr(0, component.find('.')));
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    static const std::set<std::string> kDevices = {"CON", "PRN", "AUX", "NUL", "CLOCK$", "CONIN$", "CONOUT$"};
    if (kDevices.count(base))
        return true;
    // COM and LPT followed by exactly one digit: "COM1" and "lpt9.log" match, "COM10" does not.
    return base.size() == 4 && (base.rfind("COM", 0) == 0 || base.rfind("LPT", 0) == 0) && base[3] >= '0' &&
           base[3] <= '9';
}

Status refused(std::string_view name, const std::string& why) {
    return Status::invalidArgument("The archive is refused: the entry \"" + std::string(name) + "\" " + why +
                                   ". Nothing was extracted.");
}

} // namespace

std::vector<std::string> entryComponents(std::string_view name) {
    std::vector<std::string> parts;
    std::string cur;
    // Splits on either separator; doubled separators and "." components vanish, so "a//./b\c"
    // gives a, b, c, while ".." is kept for checkEntryName to refuse.
    for (char c : name) {
        if (c == '/' || c == '\\') {
            if (!cur.empty() && cur != ".")
                parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty() && cur != ".")
        parts.push_back(cur);
    return parts;
}

Status checkEntryName(std::string_view name) {
    if (name.empty())
        return refused(name, "has no name");
    // A name read from an archive can hold an embedded NUL, which C path functions would take as
    // its end.
    if (name.find('\0') != std::string_view::npos)
        return refused(name, "holds a NUL character");
    if (name.front() == '/' || name.front() == '\\')
        return refused(name, "is an absolute path");
    // Only a letter and a colon at the very start is taken as a drive; a colon anywhere else is
    // refused per component below.
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':')
        return refused(name, "names a drive");
    std::vector<std::string> parts = entryComponents(name);
    // A name made only of separators and ".", such as "./", leaves no component.
    if (parts.empty())
        return refused(name, "has no name");
    for (const std::string& part : parts) {
        if (part == "..")
            return refused(name, "leads out of the folder with \"..\"");
        if (part.find(':') != std::string::npos)
            return refused(name, "holds a \":\"");
        if (isDeviceName(part))
            return refused(name, "names a device");
    }
    return Status::success();
}

Status checkEntriesForExtraction(const std::vector<ArchiveEntryInfo>& entries, std::uint64_t archiveSize,
                                 std::uint64_t freeSpace) {
    std::set<std::string> seen;
    std::uint64_t total = 0;
    // An empty archive counts as one byte, so the limit is never below kMaxExpansion; a
    // 1,000,000-byte archive allows 2,000,000,000 bytes in one entry and in all together.
    const std::uint64_t limit = std::max<std::uint64_t>(archiveSize, 1) * kMaxExpansion;
    for (const ArchiveEntryInfo& e : entries) {
        if (Status s = checkEntryName(e.name); !s)
            return s;
        if (e.special)
            return refused(e.name, "is a link or a device, not a file");
        // Components joined with "/" make "a\b", "a/b" and "./a//b" the same key, so they count as
        // one name appearing twice.
        std::string key;
        for (const std::string& part : entryComponents(e.name))
            key += "/" + part;
        if (!seen.insert(key).second)
            return refused(e.name, "appears twice");
        // Directories take part in the duplicate check but add nothing to the size total.
        if (e.directory)
            continue;
        if (e.size > limit)
            return refused(e.name, "would expand to " + std::to_string(e.size) +
                                       " bytes, far beyond the archive's size (a ZIP bomb)");
        total += e.size;
        if (total > limit)
            return refused(e.name, "brings the archive's expanded size to " + std::to_string(total) +
                                       " bytes, far beyond its own size (a ZIP bomb)");
    }
    // Free space is compared only after every entry passed, so an oversized entry is reported as a
    // ZIP bomb rather than as a lack of space.
    if (total > freeSpace)
        return Status::ioError("The archive is refused: it expands to " + std::to_string(total) +
                               " bytes and only " + std::to_string(freeSpace) +
                               " bytes are free. Nothing was extracted.");
    return Status::success();
}

namespace {

// Adds the regular files below `dir` (named `rel` relative to the collected folder) to `out`.
Status collectBelow(FileSystem& fs, const std::filesystem::path& dir, const std::string& rel,
                    const std::function<bool(const std::string&)>& keep, std::vector<ArchiveItem>& out) {
    std::vector<std::string> names;
    if (Status s = fs.children(dir, names); !s)
        return Status::ioError("Cannot read the folder " + dir.string() + ": " + s.message());
    for (const std::string& name : names) {
        const std::filesystem::path p = dir / name;
        // Relative names grow from the top folder down: "sub", then "sub/x.las".
        const std::string r = rel.empty() ? name : rel + "/" + name;
        FileStatus st;
        if (Status s = fs.status(p, st); !s)
            return Status::ioError("Cannot read " + p.string() + ": " + s.message());
        if (st.kind == FileKind::Directory) {
            if (Status s = collectBelow(fs, p, r, keep, out); !s)
                return s;
        } else if (st.kind == FileKind::File && (!keep || keep(r))) {
            // keep sees the relative name and can leave a file out; an empty keep keeps every
            // regular file.
            out.push_back({p, r}); // links and devices are left out
        }
    }
    return Status::success();
}

} // namespace

Status collectFolder(FileSystem& fs, const std::filesystem::path& folder,
                     const std::function<bool(const std::string&)>& keep, std::vector<ArchiveItem>& out) {
    if (!fs.isDirectory(folder))
        return Status::notFound("The folder " + folder.string() + " does not exist");
    // Items are gathered apart and appended only after a full success, so out keeps what it held
    // and a failure midway adds nothing to it.
    std::vector<ArchiveItem> found;
    if (Status s = collectBelow(fs, folder, "", keep, found); !s)
        return s;
    // Sorting by name makes the result independent of the order in which children() lists entries.
    std::sort(found.begin(), found.end(),
              [](const ArchiveItem& a, const ArchiveItem& b) { return a.name < b.name; });
    out.insert(out.end(), found.begin(), found.end());
    return Status::success();
}

} // namespace zel
