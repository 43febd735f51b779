/*
 * Copies the open well's folder tree into a new folder named by the typed name. newWellName trims
 * the name, puts it in upper case and checks it. saveWellAs refuses a target that overlaps the
 * source. An existing target is written only after the user agrees and while a WellLock holds it.
 * A new target is first built in a hidden folder named with the process id, then renamed into
 * place. copyTree copies file by file through copyFileAtomically, renaming files that carry the
 * old well name.
 */
#include "wells/maintain/SaveAs.h"

#include <system_error>

#include "platform/ProcessId.h"
#include "wellstore/WellLock.h"
#include "wellstore/WellName.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Whether `inner` is `outer` or lies inside it, by their absolute, normal paths.
bool within(const fs::path& inner, const fs::path& outer) {
    std::error_code ec;
    // An empty relative path means no relative path exists; equal paths give ".", which counts as
    // inside. For example, /w/A/B against /w/A gives "B" and is inside, while /w/C gives "../C"
    // and is not.
    fs::path rel = fs::weakly_canonical(fs::absolute(inner, ec), ec)
                       .lexically_relative(fs::weakly_canonical(fs::absolute(outer, ec), ec));
    return !rel.empty() && *rel.begin() != "..";
}

Status copyTree(FileSystem& fsys, const fs::path& from, const fs::path& to, const std::string& oldName,
                const std::string& newName) {
    // The target folder is made before anything is listed, so empty folders are copied too.
    if (Status s = fsys.createDirectories(to); !s)
        return s;
    std::vector<std::string> names;
    if (Status s = fsys.children(from, names); !s)
        return s;
    // Folders first, then the files of this folder.
    for (const std::string& name : names)
        if (fsys.isDirectory(from / name))
            if (Status s = copyTree(fsys, from / name, to / name, oldName, newName); !s)
                return s;
    for (const std::string& name : names) {
        if (!fsys.isFile(from / name))
            continue;
        // The first failure stops the copy; files already written stay.
        if (Status s = copyFileAtomically(fsys, from / name, to / renamedForWell(name, oldName, newName)); !s)
            return s;
    }
    return Status::success();
}

} // namespace

Status newWellName(const std::string& typed, std::string& name) {
    // Only spaces are trimmed. A typed answer of blanks alone gives an empty name, which is left
    // for checkWellName to judge.
    std::size_t b = typed.find_first_not_of(' '), e = typed.find_last_not_of(' ');
    name = b == std::string::npos ? std::string() : upperAscii(typed.substr(b, e - b + 1));
    if (Status s = checkWellName(name); !s)
        return Status::invalidArgument(s.message() + " Nothing was saved.");
    return Status::success();
}

std::string renamedForWell(const std::string& fileName, const std::string& oldName,
                           const std::string& newName) {
    // With an empty old name, find would match at position 0 and prepend the new name; returning
    // early prevents that.
    if (oldName.empty())
        return fileName;
    std::size_t at = upperAscii(fileName).find(upperAscii(oldName));
    if (at == std::string::npos)
        return fileName;
    // For example, "well1.dat" with old name WELL1 and new name NEW gives "NEW.dat"; the
    // characters outside the match keep their case.
    return fileName.substr(0, at) + newName + fileName.substr(at + oldName.size());
}

Status saveWellAs(FileSystem& fsys, const WellSession& session, const fs::path& programDir,
                  const std::string& typed, UserGateway& gateway, SaveAsResult& result) {
    result = {};
    if (!session.isOpen())
        return Status::invalidArgument(kStartOrOpenWellFirst);
    std::string name;
    if (Status s = newWellName(typed, name); !s)
        return s;
    // The source folder's last component is taken as the old well name for renaming files.
    const fs::path source = session.dataPath.parent_path();
    const std::string oldName = source.filename().string();
    result.target = programDir / name;
    // The check runs in both directions and before anything is written.
    if (within(result.target, source) || within(source, result.target))
        return Status::invalidArgument("The name " + name + " names the well itself (" + source.string() +
                                       "). Nothing was saved.");

    if (entryExists(fsys, result.target)) {
        if (gateway.ask("The folder " + result.target.string() + " exists already. Write the well " +
                            oldName + " into it?",
                        Buttons::YesNo, Icon::Warning) != Answer::Yes) {
            // Declining is a success with declined set, so the caller can tell it from an error.
            result.declined = true;
            return Status::success();
        }
        // A well open in a window there would later write its stale record window over the copy.
        WellLock lock;
        if (Status s = WellLock::exclusive(fsys, result.target, lock); !s)
            return s;
        // The lock is held until the copy returns. copyTree never removes anything, so files
        // already in the target that the source lacks stay.
        return copyTree(fsys, source, result.target, oldName, name);
    }
    // A new well is copied beside its place and renamed into it when complete.
    const fs::path partial = programDir / ("." + name + ".saving-" + std::to_string(currentProcessId()));
    (void)fsys.removeTree(partial);
    Status s = copyTree(fsys, source, partial, oldName, name);
    if (s)
        s = fsys.rename(partial, result.target);
    if (!s) {
        (void)fsys.removeTree(partial);
        return s;
    }
    return fsys.syncDirectory(programDir);
}

} // namespace zel
