// Start-up of the window program: loads the catalogs and connects every menu entry and toolbar
// button to the area that does the work.
#pragma once

#include "platform/Status.h"
#include "session/ui/AppContext.h"

namespace zel::ui {

class MainScreen;

// Loads the symbol catalog (a missing picture is fatal: the returned status says which) and
// wires the menus. The catalog lives as long as the window.
Status startProgram(MainScreen& window);

// Backup, restore, archive settings and depth-range maintenance entries (called by startProgram).
void wireTransferAndMaintenance(MainScreen& window);

// Opens the "Delete Range" window (RangeErase) over the open well: what the deletion commands'
// "Delete Range" entry calls as well.
void openRangeErase(AppContext& ctx);

} // namespace zel::ui
