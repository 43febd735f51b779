/*
 * Holds the menu entry points for the curve dialogs. Each dialog is kept in a file-level Kept slot
 * and reused while the same log view asks for it; it is recreated when another view asks or after
 * it has been deleted. Before each showing, the dialog's change notification is pointed at
 * repaintMainWindow for the current context, and load refreshes the dialog's contents.
 */
#include "curves/ui/CurveDialogs.h"

#include <QPointer>
#include <QWidget>

#include "curves/ui/AddNewCurveDialog.h"
#include "curves/ui/EnterCurveAttributes.h"
#include "curves/ui/ScaleChangeDialog.h"
#include "session/LogView.h"

namespace zel::ui {
namespace {

// When no well is open, shows "Open or create a" plus the session's kind word and the caller's
// tail, then returns false so the caller stops.
bool wellOpen(AppContext& ctx, const char* tail) {
    if (ctx.view.session().isOpen())
        return true;
    ctx.gateway.message("Open or create a" + ctx.view.session().kindWord + tail);
    return false;
}

// Dialogs are created once and hidden between uses; one of each per main window.
// A dialog made for another log view (another main window) is replaced.
template <class D> struct Kept {
    QPointer<D> dialog;
    const LogView* view = nullptr;
};

// The QPointer turns null once the dialog is destroyed, for example together with its parent main
// window, and a null pointer leads to a new dialog here. A dialog kept for another view is deleted
// first so it is rebuilt for this context.
template <class D> D* dialogFor(AppContext& ctx, Kept<D>& kept) {
    if (kept.dialog && kept.view != &ctx.view)
        delete kept.dialog.data();
    if (!kept.dialog) {
        kept.dialog = new D(ctx.view.session(), ctx.gateway, ctx.mainWindow);
        kept.view = &ctx.view;
    }
    return kept.dialog;
}

Kept<EnterCurveAttributes> gCurveAttributes;
Kept<ScaleChange> gScaleChange;
Kept<AddNewCurve> gAddNewCurve;

} // namespace

// Does nothing without a main window. Otherwise it asks the window and every descendant widget to
// repaint.
void repaintMainWindow(AppContext& ctx) {
    if (!ctx.mainWindow)
        return;
    ctx.mainWindow->update();
    for (QWidget* w : ctx.mainWindow->findChildren<QWidget*>())
        w->update();
}

void showCurveDefinitions(AppContext& ctx) {
    if (!wellOpen(ctx, "file First"))
        return;
    EnterCurveAttributes* d = dialogFor(ctx, gCurveAttributes);
    // Replaced on every showing so the callback refers to the current context. The context is
    // captured by reference, so it must outlive the dialog's use.
    d->state().onStored = [&ctx] { repaintMainWindow(ctx); };
    d->load();
    d->exec();
}

void showScaleChanges(AppContext& ctx) {
    if (!wellOpen(ctx, "file first"))
        return;
    ScaleChange* d = dialogFor(ctx, gScaleChange);
    // All earlier receivers are disconnected first, so repeated showings keep exactly one repaint
    // connection instead of stacking them.
    QObject::disconnect(d, &ScaleChange::scalesWritten, nullptr, nullptr);
    QObject::connect(d, &ScaleChange::scalesWritten, d, [&ctx] { repaintMainWindow(ctx); });
    d->load();
    d->exec();
}

// Checks for no open well, unlike the other two entry points. Shows the window modelessly and
// raises it above the others.
void showAddNewCurve(AppContext& ctx) {
    AddNewCurve* d = dialogFor(ctx, gAddNewCurve);
    QObject::disconnect(d, &AddNewCurve::curvesChanged, nullptr, nullptr);
    QObject::connect(d, &AddNewCurve::curvesChanged, d, [&ctx] { repaintMainWindow(ctx); });
    d->load();
    d->show();
    d->raise();
}

} // namespace zel::ui
