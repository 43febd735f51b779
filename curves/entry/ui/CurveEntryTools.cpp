/*
 * Finds or creates the data entry and curve adjuster windows and opens or closes them for the main
 * window. A tool is looked up among the main window's direct children by the object name its
 * constructor sets. With no main window, it is kept in a file-level QPointer, which becomes null
 * if the window is destroyed. Each show function closes the other tool before opening its own, so
 * at most one of the two is visible. The windows are hidden when closed, not deleted, so later
 * lookups find them again.
 */
#include "curves/entry/ui/CurveEntryTools.h"

#include <QPointer>
#include <QWidget>

#include "curves/entry/ui/CurveAdjusterWindow.h"
#include "curves/entry/ui/DataEntryWindow.h"
#include "session/LogView.h"

namespace zel::ui {
namespace {

// A tool window belongs to the main window; without one (tests, tools) a single window is kept.
QPointer<DataEntryWindow> orphanDataEntry;
QPointer<CurveAdjusterWindow> orphanAdjuster;

// The name must match the setObjectName call in the window's constructor ("DataEntry" or
// "CurveAdjuster"), or a new window would be created on each call.
template <class W> W* findTool(QWidget* mainWindow, const char* name, const QPointer<W>& orphan) {
    if (mainWindow)
        return mainWindow->findChild<W*>(name, Qt::FindDirectChildrenOnly);
    return orphan.data();
}

template <class W> W& toolWindow(AppContext& ctx, const char* name, QPointer<W>& orphan) {
    if (W* w = findTool(ctx.mainWindow, name, orphan))
        return *w;
    // Parenting to the main window lets findChild find the window later and ties its lifetime to
    // the main window. The Window flag keeps the child showing as its own top-level window.
    auto* w = new W(ctx, ctx.mainWindow);
    if (ctx.mainWindow)
        w->setWindowFlag(Qt::Window);
    else
        orphan = w;
    return *w;
}

void closeIfShowing(QWidget* w) {
    if (w && w->isVisible())
        w->close();
}

} // namespace

DataEntryWindow& dataEntryWindow(AppContext& ctx) {
    return toolWindow(ctx, "DataEntry", orphanDataEntry);
}

CurveAdjusterWindow& curveAdjusterWindow(AppContext& ctx) {
    CurveAdjusterWindow& w = toolWindow(ctx, "CurveAdjuster", orphanAdjuster);
    QPointer<QWidget> main = ctx.mainWindow;
    // The main window is captured as a QPointer, so once it is destroyed the lambda looks for the
    // orphan window instead of using a dangling pointer. The hook is reassigned on each call to
    // the same window.
    w.closeDataEntry = [main] { closeIfShowing(findTool(main.data(), "DataEntry", orphanDataEntry)); };
    return w;
}

void showDataEntry(AppContext& ctx) {
    const WellSession& session = ctx.view.session();
    if (!session.isOpen()) {
        // With no open well, a message is shown and no window is created.
        ctx.gateway.message("Open or create a" + session.kindWord + "file First");
        return;
    }
    // Closing the adjuster first means the two tools are never both open.
    closeIfShowing(findTool(ctx.mainWindow, "CurveAdjuster", orphanAdjuster));
    dataEntryWindow(ctx).open();
}

void showCurveAdjuster(AppContext& ctx) {
    if (!ctx.view.session().isOpen())
        return;
    curveAdjusterWindow(ctx).open(); // closes the data entry window first
}

void closeCurveTools(AppContext& ctx) {
    closeIfShowing(findTool(ctx.mainWindow, "DataEntry", orphanDataEntry));
    closeIfShowing(findTool(ctx.mainWindow, "CurveAdjuster", orphanAdjuster));
}

} // namespace zel::ui
