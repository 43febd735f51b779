// Start-up of the window program: loads the catalogs and connects every menu entry and toolbar
// button to the area that does the work.
#pragma once

#include "platform/Status.h"

namespace zel::ui {

class MainScreen;

// Loads the symbol catalog (a missing picture is fatal: the returned status says which) and
// wires the menus. The catalog lives as long as the window.
Status startProgram(MainScreen& window);

} // namespace zel::ui
