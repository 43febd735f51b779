#include "wells/create/ui/CreateWellFromDialog.h"

#include "curves/ui/CurveDialogs.h"
#include "session/LogView.h"
#include "wells/create/CreateWellInView.h"

namespace zel::ui {

bool createWellFromDialog(AppContext& ctx, const WellDialogState& state,
                          const WellDialogState::Decision& decision) {
    CreateWellRequest request;
    request.paths = decision.paths;
    request.kind = state.kind;
    request.top = state.top().value_or(0);
    request.bottom = state.bottom().value_or(0);
    request.displayScale = state.scale;
    request.units = state.units();
    // The choice is written with the rest of the new well, not by the dialog: a well being
    // replaced keeps its own log types should the creation fail.
    auto ask = [&ctx] { return selectLogTypes(ctx.mainWindow, {}, ctx.gateway); };
    return createAndOpenWell(ctx.view, request, ctx.gateway, ask, ctx.shipped(), &ctx.progress);
}

} // namespace zel::ui
