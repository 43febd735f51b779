/*
 * Keeps the check-box state of the new well's log-type choice and turns it into the eight curve
 * extensions. toggle and count feed the count caption. accept checks the count and fills the
 * slots. acceptLogTypes adds the write of the ".LogTypes" file beside the data path.
 */
#include "curves/SelectLogTypes.h"

#include "session/CurveDefaults.h"
#include "wellstore/WellPaths.h"

namespace zel {

std::string SelectLogTypesState::toggle(int index, bool on) {
    // An index outside 0 to kTypes-1 changes nothing, but the caption is still returned.
    if (index >= 0 && index < kTypes)
        checked[static_cast<std::size_t>(index)] = on;
    return countText();
}

int SelectLogTypesState::count() const {
    int n = 0;
    for (bool c : checked)
        n += c ? 1 : 0;
    return n;
}

std::string SelectLogTypesState::countText() const {
    return "Log Count: " + std::to_string(count());
}

std::optional<CurveExtensions> SelectLogTypesState::accept(UserGateway& gateway) const {
    int n = count();
    if (n > kMaxCurves) {
        gateway.message("Please select 8 or less logs to use");
        return std::nullopt;
    }
    if (n == 0) {
        gateway.message("please select at least 1 log");
        return std::nullopt;
    }
    CurveExtensions ext;
    // Placeholders go in first, so every slot the checked types do not reach keeps its own
    // placeholder. With three types checked, slots 4 to 8 stay placeholders.
    for (int s = 1; s <= kMaxCurves; ++s)
        ext[static_cast<std::size_t>(s - 1)] = customExtension(s);
    std::size_t slot = 0;
    // slot never passes kMaxCurves, because the count was checked against it above.
    for (int i = 0; i < kTypes; ++i)
        if (checked[static_cast<std::size_t>(i)])
            ext[slot++] = kLogTypes[static_cast<std::size_t>(i)].extension;
    return ext;
}

std::optional<CurveExtensions> acceptLogTypes(const SelectLogTypesState& state,
                                              const std::filesystem::path& dataPath, UserGateway& gateway) {
    auto ext = state.accept(gateway);
    if (!ext || dataPath.empty())
        return ext;
    if (Status s = writeLogTypes(withSuffix(dataPath, ".LogTypes"), *ext); !s)
        gateway.message(s.message(), Icon::Warning);
    return ext;
}

} // namespace zel
