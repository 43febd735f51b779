/*
 * Opens the header editor modally for the open well, in full or viewer form depending on the
 * context; with no well open it shows a message instead.
 */
#include "header/ui/HeaderCommands.h"

#include "header/ui/WellProperties.h"
#include "session/LogView.h"

namespace zel::ui {

void showHeaderEditor(AppContext& ctx) {
    WellSession& session = ctx.view.session();
    if (!session.isOpen()) {
        ctx.gateway.message("Please open or create a wellfile");
        return;
    }
    WellProperties dialog(session, ctx.gateway, ctx.programDir, latestYear(ctx.clock), ctx.fullConfiguration,
                          ctx.mainWindow);
    dialog.exec();
}

} // namespace zel::ui
