// The header editor's entry of the main window: "&Header" in the full configuration, View ›
// "&Header" (read-only) in the viewer configuration.
#pragma once

#include "session/ui/AppContext.h"

namespace zel::ui {

// Shows the header editor of the open well modally; with no well open says so instead.
void showHeaderEditor(AppContext& ctx);

} // namespace zel::ui
