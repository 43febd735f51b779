/*
 * Finds children of a folder without regard to ASCII case, and asks the user for the name of a new
 * project folder. An existing folder with that name in any case is reused; otherwise the folder is
 * created with the name upper-cased.
 */
#include "wellstore/create/ProjectDirectory.h"
#include "wellstore/WellRules.h"

#include <cctype>
#include <string>
#include <system_error>

namespace zel {
namespace {} // namespace

std::filesystem::path childIgnoringCase(const std::filesystem::path& dir, std::string_view name) {
    std::error_code ec;
    // The exact name is tried first. Failing that, the scan ends at the first match or at any
    // iteration error. With no match, dir / name is returned as given, whether or not it exists.
    if (std::filesystem::exists(dir / name, ec))
        return dir / name;
    std::string key = upperAscii(name);
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (upperAscii(it->path().filename().string()) == key)
            return it->path();
    return dir / name;
}

std::optional<std::filesystem::path> createProjectDirectory(const std::filesystem::path& current,
                                                            UserGateway& gateway) {
    std::optional<std::string> name = gateway.input("Enter the name of the new directory");
    if (!name || name->empty())
        return std::nullopt;
    // Names holding a '.' get a warning, while separators and colons are refused without a
    // message.
    if (name->find('.') != std::string::npos) {
        gateway.message("Directory cannot contain a '.'", Icon::Warning);
        return std::nullopt;
    }
    // Only a plain name creates a folder inside the current directory.
    if (name->find_first_of("/\\:") != std::string::npos)
        return std::nullopt;

    std::filesystem::path existing = childIgnoringCase(current, *name);
    std::error_code ec;
    // Typing "abc" returns an existing "ABC" folder as it is.
    if (std::filesystem::is_directory(existing, ec))
        return existing;
    std::filesystem::path created = current / upperAscii(*name);
    std::filesystem::create_directory(created, ec);
    // Success is judged by checking that the folder exists rather than by the create call's
    // result, so a folder that already exists by then also counts.
    if (!std::filesystem::is_directory(created, ec))
        return std::nullopt;
    return created;
}

} // namespace zel
