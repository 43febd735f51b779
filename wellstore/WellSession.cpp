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
    double span = std::trunc(static_cast<double>(header.BottomDepth) - header.TopDepth);
    return std::llround(span / step);
}

std::filesystem::path WellSession::file(std::string_view suffix) const {
    return findWithSuffix(dataPath, suffix);
}

int WellSession::slotOf(std::string_view extension) const {
    for (int i = 0; i < 8; ++i)
        if (!curveExtensions[i].empty() && equalNoCaseAscii(curveExtensions[i], extension))
            return i + 1;
    return 0;
}

std::filesystem::path findWithSuffix(const std::filesystem::path& base, std::string_view suffix) {
    std::filesystem::path exact = withSuffix(base, suffix);
    if (fileio::exists(exact))
        return exact;
    std::string want = base.filename().string() + std::string(suffix);
    std::error_code ec;
    for (auto it =
             std::filesystem::directory_iterator(base.parent_path().empty() ? "." : base.parent_path(), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (equalNoCaseAscii(name, want) && it->is_regular_file(ec))
            return it->path();
    }
    return exact;
}

} // namespace zel
