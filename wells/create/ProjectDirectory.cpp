/*
 * Resolves a child name inside a folder whatever its case, and creates a project directory from a
 * typed name. An existing folder of any spelling is reused; otherwise a new upper-cased folder is
 * made.
 */
#include "wells/create/ProjectDirectory.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "wellstore/WellRules.h"

namespace zel {

std::filesystem::path childIgnoringCase(const std::filesystem::path& dir, std::string_view name) {
    FileSystem& fs = currentFileSystem();
    // The exact spelling wins over any other spelling when it exists.
    if (fs.isFile(dir / name) || fs.isDirectory(dir / name))
        return dir / name;
    std::vector<std::string> names;
    if (fs.children(dir, names)) {
        // Sorting makes the choice among several spellings repeatable: with "data" and "DATA" both
        // present, "DATA" sorts first and is returned.
        std::sort(names.begin(), names.end());
        for (const auto& n : names)
            if (equalNoCaseAscii(n, name))
                return dir / n;
    }
    // With no match, the path returned is one that does not exist yet, ready to be created.
    return dir / name;
}

std::optional<std::filesystem::path> createProjectDirectory(const std::filesystem::path& current,
                                                            UserGateway& gateway) {
    std::optional<std::string> name = gateway.input("Enter the name of the new directory");
    if (!name || name->empty())
        return std::nullopt;
    if (name->find('.') != std::string::npos) {
        gateway.message("Directory cannot contain a '.'", Icon::Warning);
        return std::nullopt;
    }
    // Only a plain name creates a folder inside the current directory.
    if (name->find_first_of("/\\:") != std::string::npos)
        return std::nullopt;

    FileSystem& fs = currentFileSystem();
    std::filesystem::path existing = childIgnoringCase(current, *name);
    if (fs.isDirectory(existing))
        return existing;
    std::filesystem::path created = current / upperAscii(*name);
    fs.createDirectories(created);
    // Success is judged by checking that the folder exists afterwards, not by the result of the
    // create call.
    if (!fs.isDirectory(created))
        return std::nullopt;
    return created;
}

} // namespace zel
