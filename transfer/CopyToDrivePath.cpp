/*
 * Normalizes a path from the folder chooser and picks, among mount points, the one that holds a
 * path.
 */
#include "transfer/CopyToDrivePath.h"

namespace zel {

std::string chooserPath(std::string_view path) {
    std::size_t b = path.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return {};
    // Example: "  /mnt/usb//  " becomes "/mnt/usb", while "/" and "C:\" keep their separator.
    std::string p(path.substr(b, path.find_last_not_of(' ') - b + 1));
    while (p.size() > 1 && (p.back() == '/' || p.back() == '\\')) {
        if (p.size() == 3 && p[1] == ':')
            break; // "C:\" names a drive's root
        p.pop_back();
    }
    return p;
}

std::string driveOf(std::string_view path, const std::vector<std::string>& drives) {
    std::string best;
    for (const auto& d : drives) {
        std::string root = chooserPath(d);
        // A drive holds the path only up to a "/" boundary, so "/mnt/usb" does not claim
        // "/mnt/usb2". The longest drive that holds it wins, and no match gives empty.
        bool inside =
            path == root || (path.substr(0, root.size()) == root &&
                             (root == "/" || (path.size() > root.size() && path[root.size()] == '/')));
        if (inside && root.size() > best.size())
            best = root;
    }
    return best;
}

} // namespace zel
