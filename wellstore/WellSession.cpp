/*
 * Implements the computed members of the open well's state and the lookup they rely on: file()
 * delegates to findWithSuffix, and slotOf searches the eight curve extensions.
 */
#include "wellstore/WellSession.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

#include "wellstore/FileIO.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {} // namespace

std::int64_t WellSession::stepSpan() const {
    // The span is truncated to whole depth units before dividing: top 0, bottom 10.7 and step 0.5
    // give 10 / 0.5 = 20.
    double span = std::trunc(static_cast<double>(header.BottomDepth) - header.TopDepth);
    return std::llround(span / step);
}

std::filesystem::path WellSession::file(std::string_view suffix) const {
    return findWithSuffix(dataPath, suffix);
}

int WellSession::slotOf(std::string_view extension) const {
    // Empty slots never match, so an empty extension gives 0; the result is 1-based.
    for (int i = 0; i < 8; ++i)
        if (!curveExtensions[i].empty() && equalNoCaseAscii(curveExtensions[i], extension))
            return i + 1;
    return 0;
}

std::filesystem::path findWithSuffix(const std::filesystem::path& base, std::string_view suffix) {
    std::filesystem::path exact = withSuffix(base, suffix);
    if (fileio::exists(exact))
        return exact;
    // The whole file name is compared without case, so the base's spelling must also match apart
    // from case.
    std::string want = base.filename().string() + std::string(suffix);
    const std::filesystem::path dir = base.parent_path().empty() ? "." : base.parent_path();
    FileSystem& fs = currentFileSystem();
    std::vector<std::string> names;
    if (!fs.children(dir, names))
        return exact;
    std::sort(names.begin(), names.end()); // the same choice whatever order the folder lists
    for (const auto& name : names)
        if (equalNoCaseAscii(name, want) && fs.isFile(dir / name))
            return base.parent_path() / name;
    // With no match, or a folder that cannot be listed, the exact name is returned even though no
    // such file exists, so a caller can create it.
    return exact;
}

} // namespace zel
