/*
 * Runs the two gas-detector dump imports from the Import menu. With a data path set, the user
 * picks a file, the session's targets are checked, and the file is read inside a WellRewrite
 * scope. Refusals and the finished import are reported through the gateway.
 */
#include "import/ui/QdumpEntries.h"
#include "session/WellRewrite.h"

#include "import/QdumpImport.h"
#include "session/LogView.h"
#include "wellstore/TextHelpers.h"

namespace zel::ui {
namespace {

void importQdump(AppContext& ctx, QdumpKind kind) {
    LogView& view = ctx.view;
    // A blank data path ends the import before any file is asked for.
    if (CleanText(view.session().dataPath.string()).empty())
        return;
    auto chosen = ctx.chooser.openFile("Open", {}, "All files (*)");
    if (!chosen || CleanText(*chosen).empty())
        return; // a cancelled choice imports nothing
    if (Status s = QdumpCheckTargets(view.session(), kind); !s) {
        ctx.gateway.message(s.message());
        return;
    }
    QdumpResult result;
    Status s;
    {
        WellRewrite rewrite(view);
        if (!rewrite)
            return;
        s = QdumpImportFile(*chosen, view.session(), kind, &ctx.progress, result);
    }
    if (!s) {
        // When result.notOpened is set, the failure ends without this critical message.
        if (!result.notOpened)
            ctx.gateway.message(s.message(), Icon::Critical);
        return;
    }
    ctx.gateway.message(QdumpDoneMessage(kind));
}

} // namespace

void importQdumpSingle(AppContext& ctx) {
    importQdump(ctx, QdumpKind::Single);
}
void importQdumpDual(AppContext& ctx) {
    importQdump(ctx, QdumpKind::Dual);
}

} // namespace zel::ui
