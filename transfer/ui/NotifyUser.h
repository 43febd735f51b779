// The start-up notice "One moment please, program is initializing", shown while an archive
// named on the command line is restored, and the restore itself.
#pragma once

#include <QWidget>
#include <string>

#include "session/ui/AppContext.h"

namespace zel::ui {

inline constexpr const char* kInitializing = "One moment please, program is initializing";

// The modeless notice: caption "Notice", the text, the hourglass pointer over it, and "Exit",
// which closes it.
class NotifyUser : public QWidget {
  public:
    NotifyUser();
};

// Shows the notice, restores the archive as a viewer package into the main window's view, and
// closes the notice when the main window is first shown or activated.
void restoreAtStartup(AppContext& ctx, const std::string& argument);

} // namespace zel::ui
