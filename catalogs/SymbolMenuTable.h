// The layout of the "&Symbols" menu and of the column menus that share its submenus: which entry
// selects which code, its caption, its status text and its object name. Plain data, so the menu
// builder, the selection operations and their tests read one table.
#pragma once

#include <optional>
#include <span>

#include "catalogs/SymbolCatalog.h"

namespace zel {

// One entry of a symbol menu. `children` is non-empty for an entry that only opens a submenu
// (lithology "Shale Colored" and "Claystone Colored"); such an entry selects nothing itself,
// but its `code` names the code whose picture it shows.
struct SymbolMenuEntry {
    int code;
    const char* caption;
    const char* status;
    const char* objectName;
    std::span<const SymbolMenuEntry> children = {};
    const char* submenuObjectName = "";
};

// The extra submenus a symbol menu may carry after its code entries.
enum class SymbolMenuExtras { None, ModeOnly, ModeAndMenuItem };

// One family menu of "&Symbols". `family` is empty for the Sneider index, which has no pictures.
// `position` is the menu's position in "&Symbols"; the top and bottom marks sit at positions 0 and
// 1 of the depth-column submenu (position 10) instead, with `inDepthColumn` set.
struct SymbolMenu {
    std::optional<CatalogFamily> family;
    const char* objectName;
    const char* title;
    int position;
    bool inDepthColumn;
    std::span<const SymbolMenuEntry> entries;
    SymbolMenuExtras extras;
    // Prefixes of the object names of the extra submenus and of their entries.
    const char* modeMenuName;     // e.g. "MnuLModes"; entries "MnuLModes(0)" .. "(3)"
    const char* menuItemNames[4]; // the four family entries of the "MenuItem" submenu
    const char* deleteObjectName; // the closing "Delete Item" entry
};

// The family menus in their order in "&Symbols".
std::span<const SymbolMenu> symbolMenus();
const SymbolMenu* findSymbolMenu(const char* objectName);

// Texts of the "&Symbols" menu itself.
inline constexpr const char* kSymbolsMenuName = "MnuSymbols";
inline constexpr const char* kSymbolsMenuTitle = "&Symbols";
inline constexpr const char* kSymbolHintsName = "MnuSymHint";
inline constexpr const char* kSymbolHintsCaption = "Symbol Hints";
inline constexpr const char* kDepthColumnMenuName = "MnuSymDepth";
inline constexpr const char* kDepthColumnMenuTitle = "Depth Column";
inline constexpr int kDepthColumnMenuPosition = 10;
inline constexpr const char* kDeleteItemCaption = "Delete Item";
// Captions of the "Mode" submenu entries (modes 1 to 4) and the "MenuItem" entries (families 1 to 4).
inline constexpr const char* kModeCaptions[4] = {"Lithology", "OilStain", "Porosity", "Text"};
inline constexpr const char* kMenuItemCaptions[4] = {"Lithology", "Accessories", "Stringers + Texture",
                                                     "Fossil"};

// The menu entry (at any depth) that selects a code of a family, or nullptr.
const SymbolMenuEntry* findMenuEntry(CatalogFamily family, int code);

} // namespace zel
