// The "&Symbols" menu: "Symbol Hints", the family submenus whose entries show the catalog's
// pictures, the Sneider index and the depth-column marks. The family submenus double as the
// right-click menus of the log's columns (find them with symbolSubmenu).
#pragma once

#include <filesystem>
#include <functional>

#include <QAction>
#include <QMenu>

#include "catalogs/SymbolCatalog.h"
#include "catalogs/SymbolMenuTable.h"
#include "platform/Status.h"

namespace zel::ui {

// What the entries do; any handler may be left empty.
struct SymbolMenuHandlers {
    // A code entry of a family menu (the Sneider menu included; "Slide interval" is code 3 of the
    // top marks). The entries are checkable; the handler owns the check marks.
    std::function<void(const SymbolMenu& menu, int code)> choose;
    // An entry of any "Mode" submenu: mode 1 Lithology, 2 OilStain, 3 Porosity, 4 Text.
    std::function<void(int mode)> mode;
    // An entry of any "MenuItem" submenu: family 1 Lithology, 2 Accessories, 3 Stringers +
    // Texture, 4 Fossil.
    std::function<void(int family)> menuItem;
    // The "Delete Item" entry that ends every family menu.
    std::function<void(const SymbolMenu& menu)> deleteItem;
    // "Symbol Hints" after its check mark was inverted (the new state).
    std::function<void(bool on)> symbolHints;
};

// Fills symbolsMenu (which becomes `MnuSymbols`, "&Symbols"): position 0 `MnuSymHint` (checked
// when the catalog was loaded with hints), 1 to 9 the family menus, 10 the depth-column menu with
// the top and bottom marks. Every code entry shows its catalog picture beside its caption.
void buildSymbolMenus(QMenu* symbolsMenu, const SymbolCatalog& catalog,
                      const SymbolMenuHandlers& handlers = {});

// Replaces every entry's picture by the catalog's current bitmap.
void updateSymbolMenuPictures(QMenu* symbolsMenu, const SymbolCatalog& catalog);

// Reloads every family of the catalog with the given hints setting and updates the pictures and
// the check mark of `MnuSymHint`. On failure (a picture file missing) the catalog and the menus
// keep their earlier pictures.
Status applySymbolHints(QMenu* symbolsMenu, SymbolCatalog& catalog, const std::filesystem::path& programDir,
                        bool on);

// A family menu by its object name ("MnuSymbolLithos", "MnuMineral", ..., "mnuDpthLeft").
QMenu* symbolSubmenu(QMenu* symbolsMenu, const char* objectName);
// The entry that selects a code of a family, or nullptr.
QAction* symbolCodeAction(QMenu* symbolsMenu, CatalogFamily family, int code);

} // namespace zel::ui
