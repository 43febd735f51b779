/*
 * Builds a creation request from the new-well dialog's state and decision, where a missing top or
 * bottom becomes 0, and passes it to createAndOpenWell. The log-type dialog is wrapped in a
 * callable that createAndOpenWell may run when it needs the types.
 */
#include "wellstore/create/ui/CreateWellFromDialog.h"

#include "curves/ui/CurveDialogs.h"
#include "view/LogView.h"
#include "wellstore/create/CreateWellInView.h"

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
    auto ask = [&ctx, &decision] { return selectLogTypes(ctx.mainWindow, decision.paths.data, ctx.gateway); };
    return createAndOpenWell(ctx.view, request, ctx.gateway, ask, ctx.shipped(), &ctx.progress);
}

} // namespace zel::ui
