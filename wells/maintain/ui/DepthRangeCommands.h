// "&Extend Depth", "Crop Database" and "Save As" of the window program.
#pragma once

#include <functional>

#include "session/ui/AppContext.h"

namespace zel::ui {

// Asks for the new ending depth and extends the open well; the log shows it from its top again.
void extendDepth(AppContext& ctx);

// Offers a backup first (`backup` makes the editor backup and says whether it was made; a
// backup that was asked for and not made stops the crop), warns, asks for the range, crops the
// open well and opens it again.
void cropDatabase(AppContext& ctx, const std::function<bool()>& backup);

// Asks for a new well name and copies the open well into the program directory under it.
void saveWellAs(AppContext& ctx);

} // namespace zel::ui
