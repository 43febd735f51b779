// The office database in the program's File menu: "Publish to Office", "Open from Office" and
// "Office Settings", each on the installation's settings file in the program directory and
// reaching the server through the connector it is given.
#pragma once

#include <memory>

#include "office/OfficeConnector.h"
#include "session/ui/AppContext.h"

namespace zel::ui {

class MainScreen;

// Publishes the open well after storing a text still in the editor and writing the record window
// back; the main window's progress bar follows the transactions.
void publishOpenWell(AppContext& ctx, office::OfficeConnector& connector);
// Lists the server's wells, pulls the chosen one into the program directory and opens it.
void openFromOffice(AppContext& ctx, office::OfficeConnector& connector);
void showOfficeSettings(AppContext& ctx, office::OfficeConnector& connector);

// Wires the three entries; the connector lives as long as the window.
void wireOfficeMenu(MainScreen& w, std::shared_ptr<office::OfficeConnector> connector);

} // namespace zel::ui
