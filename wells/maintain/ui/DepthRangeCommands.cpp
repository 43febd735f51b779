#include "wells/maintain/ui/DepthRangeCommands.h"

#include <QScrollBar>
#include <QWidget>

#include "session/LogView.h"
#include "session/WellRewrite.h"
#include "session/numbers/NumberParsing.h"
#include "wells/maintain/Crop.h"
#include "wells/maintain/Extend.h"
#include "wells/maintain/SaveAs.h"
#include "wellstore/TextHelpers.h"

namespace zel::ui {
namespace {

// The default of a depth input box, with a point whatever the user's locale.
std::string depthText(double d) {
    return shortNumberText(d);
}

} // namespace

void extendDepth(AppContext& ctx) {
    LogView& view = ctx.view;
    if (!view.session().isOpen() || !(view.session().header.BottomDepth > 0) || !(view.session().step > 0)) {
        ctx.gateway.message(kOpenOldWellFirst);
        return;
    }
    WellRewrite rewrite(view);
    if (!rewrite)
        return;
    std::optional<std::string> typed =
        ctx.gateway.input(kAskNewEndDepth, {}, depthText(view.session().header.BottomDepth));
    if (!typed)
        return;
    WellSession extended = view.session();
    const double bottom = extendedBottom(leadingNumber(*typed), extended.step);
    Status s;
    {
        BusyScope busy(&ctx.progress);
        s = extendWell(extended, bottom);
    }
    if (!s) {
        ctx.gateway.message(s.message(), s.isInvalidArgument() ? Icon::None : Icon::Warning);
        return;
    }
    view.adoptWell(std::move(extended), 0);
}

void cropDatabase(AppContext& ctx, const std::function<bool()>& backup) {
    LogView& view = ctx.view;
    if (!view.session().isOpen())
        return;
    switch (ctx.gateway.ask(kAskBackupFirst, Buttons::YesNoCancel)) {
    case Answer::Cancel:
        return;
    case Answer::Yes:
        if (!backup || !backup())
            return;
        break;
    default:
        break;
    }
    if (ctx.gateway.ask(kCropWarning, Buttons::YesNoCancel, Icon::Critical) != Answer::Yes)
        return;
    if (ctx.mainWindow)
        if (auto* v = ctx.mainWindow->findChild<QScrollBar*>("VScroll1"))
            v->setValue(0);
    const WellSession& open = view.session();
    std::optional<std::string> start = ctx.gateway.input(kAskStartDepth, {}, depthText(open.header.TopDepth));
    if (!start)
        return;
    std::optional<std::string> stop =
        ctx.gateway.input(kAskStopDepth, {}, depthText(open.header.BottomDepth));
    if (!stop)
        return;
    const CropRange range = cropRangeFor(leadingNumber(*start), leadingNumber(*stop), open.step);
    if (Status s = checkCropRange(open, range); !s) {
        ctx.gateway.message(s.message());
        return;
    }
    WellRewrite rewrite(view);
    if (!rewrite)
        return;
    WellSession cropped = view.session();
    Status s;
    {
        BusyScope busy(&ctx.progress);
        s = cropWell(cropped, range);
    }
    if (!s) {
        ctx.gateway.message(s.message(), Icon::Critical);
        return;
    }
    view.OpenOldFile({cropped.headerPath, cropped.dataPath}, cropped.kind, &ctx.progress);
}

void saveWellAs(AppContext& ctx) {
    LogView& view = ctx.view;
    if (!view.session().isOpen()) {
        ctx.gateway.message(kStartOrOpenWellFirst);
        return;
    }
    std::optional<std::string> typed = ctx.gateway.input(kAskNewWellName);
    if (!typed)
        return;
    if (!view.writeOpenWork())
        return; // the copy would miss the window's changes; the user has been told
    SaveAsResult result;
    Status s;
    {
        BusyScope busy(&ctx.progress);
        s = zel::saveWellAs(currentFileSystem(), view.session(), ctx.programDir, *typed, ctx.gateway, result);
    }
    if (!s) {
        ctx.gateway.message(s.message(), Icon::Warning);
        return;
    }
    if (!result.declined)
        ctx.progress.status("The well was saved as " + result.target.string());
}

} // namespace zel::ui
