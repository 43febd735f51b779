// "Apply" of the well dialog in creating mode: the new well from the dialog's choices.
#pragma once

#include "session/ui/AppContext.h"
#include "wellstore/WellDialog.h"

namespace zel::ui {

// Creates the well the dialog decided on (depth range, scale, units, kind from the dialog's
// state), asks for its log types with the log-type dialog, and opens it in the main window
// with the scroll bar at 0. Returns true when the new well is open.
bool createWellFromDialog(AppContext& ctx, const WellDialogState& state,
                          const WellDialogState::Decision& decision);

} // namespace zel::ui
