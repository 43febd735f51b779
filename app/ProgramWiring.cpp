#include "app/ProgramWiring.h"

#include <QAction>
#include <QMenu>
#include <memory>

#include "catalogs/SymbolCatalog.h"
#include "catalogs/ui/SymbolMenus.h"
#include "curves/entry/ui/CurveEntryTools.h"
#include "curves/ui/CurveDialogs.h"
#include "editing/ui/DictionaryCommands.h"
#include "editing/ui/LogEditor.h"
#include "export/ui/ExportDatabaseDialog.h"
#include "header/ui/HeaderCommands.h"
#include "import/ui/AsciiImportDialog.h"
#include "import/ui/LASImport.h"
#include "import/ui/QdumpEntries.h"
#include "office/mariadb/MariaDbConnector.h"
#include "office/ui/OfficeMenu.h"
#include "printing/ui/Printing.h"
#include "session/LogView.h"
#include "transfer/Restore.h"
#include "transfer/ui/ArchiveSettings.h"
#include "transfer/ui/BackupRestore.h"
#include "transfer/ui/CreateAM_PM_Report.h"
#include "transfer/ui/ImportExportXMT.h"
#include "view/render/PaintLog.h"
#include "view/render/qt/LabelWidgets.h"
#include "view/render/qt/QtLogSurface.h"
#include "view/ui/LogPicture.h"
#include "view/ui/MainScreen.h"
#include "wells/create/ui/CreateWellFromDialog.h"
#include "wells/maintain/ui/DepthRangeCommands.h"
#include "wells/maintain/ui/RangeEraseDialog.h"
#include "wells/ui/OpenNewOrOldFile.h"
#include "wits/ui/LiveFeedDialog.h"

namespace zel::ui {
namespace {

// Everything the log picture keeps between repaints.
struct PictureState {
    render::RenderResources resources;
    render::LogPaintState paint;
    render::BitmapImageCache cache;
    std::vector<QLabel*> labels;
    render::LabelInput* labelInput = nullptr; // the editing of the log, in the full configuration
};

void wireSymbolMenus(MainScreen& w, std::shared_ptr<PictureState> st) {
    AppContext& ctx = w.context();
    QMenu* symbols = w.menu("MnuSymbols");
    SymbolMenuHandlers h;
    // Choosing a code selects it for placement: the chosen entry carries the family's check mark.
    h.choose = [symbols](const SymbolMenu& menu, int code) {
        if (!menu.family)
            return;
        QMenu* m = symbolSubmenu(symbols, menu.objectName);
        if (!m)
            return;
        for (QAction* a : m->findChildren<QAction*>())
            a->setChecked(false);
        if (QAction* a = symbolCodeAction(symbols, *menu.family, code))
            a->setChecked(true);
    };
    h.symbolHints = [symbols, &ctx, &w, st](bool on) {
        Status s = applySymbolHints(symbols, *ctx.catalog, ctx.shipped(), on);
        if (!s)
            ctx.gateway.message(s.message(), Icon::Warning);
        st->cache.clear(); // the catalog's bitmaps were rebuilt
        w.logPicture()->update();
    };
    buildSymbolMenus(symbols, *ctx.catalog, h);
}

void wireLogPicture(MainScreen& w, std::shared_ptr<PictureState> st) {
    AppContext& ctx = w.context();
    LogPicture* picture = w.logPicture();
    picture->setReloadHook([st] { st->paint.labelsNeedReloading = true; });
    picture->setPainter([st, &ctx, picture](QPainter& p, QWidget& widget) {
        render::QtLogSurface surface(p, widget.width(), widget.height(), &st->cache);
        surface.cullTo(picture->paintRect());
        render::paintLog(surface, ctx.view, *ctx.catalog, st->resources, st->paint);
        render::showDisplayLabels(&widget, st->paint.labels, st->labels, st->labelInput);
    });
}

} // namespace

Status startProgram(MainScreen& w) {
    AppContext& ctx = w.context();
    // A restore that ended midway (the program was killed) left its work folders here.
    removeStaleRestoreFolders(localFileSystem(), ctx.programDir);
    auto catalog = std::make_shared<SymbolCatalog>();
    if (Status s = catalog->load(ctx.shipped(), true); !s)
        return s;
    ctx.catalog = catalog.get();
    // The catalog is released with the window.
    QObject::connect(&w, &QObject::destroyed, [catalog] { catalog->release(); });

    auto picture = std::make_shared<PictureState>();
    if (Status s = render::LoadGrid(ctx.shipped(), picture->resources); !s)
        return s;
    wireLogPicture(w, picture);
    if (ctx.fullConfiguration) {
        // The editing of the log; its "Delete Range" entry opens the range-erase window (below).
        LogEditor* editor = installLogEditor(w, picture->paint, [picture] { picture->cache.clear(); });
        picture->labelInput = editor;
    } else {
        wireSymbolMenus(w, picture);
    }
    // Creating wells: "&New", toolbar button 1 and "Apply" of the well dialog in creating mode.
    w.wellDialog().setCreateHook([&ctx](const WellDialogState& s, const WellDialogState::Decision& d) {
        return createWellFromDialog(ctx, s, d);
    });
    w.wire("MnuFileNew", [&w] { w.wellDialog().showForCreating(); });
    if (ctx.fullConfiguration)
        w.wire("Button1", [&w] { w.wellDialog().showForCreating(); });

    w.wire("MnuFileExport", [&ctx] { showExportDatabase(ctx); });
    // Morning and evening reports, and transmissions of an interval with its reports.
    w.wire("MnuFileAmPmReport", [&ctx] { showCreateAmPmReport(ctx); });
    w.wire("MnuFileXMT", [&ctx] { showImportExportXMT(ctx); });

    // Printing: the printer check of the start, "Print " and toolbar button 3, the open document at the end.
    auto printing = std::make_shared<print::Printing>(ctx);
    printing->checkPrinterAtStartUp();
    w.wire("MnuFilePrint", [printing] { printing->showDialog(); });
    w.wire("Button3", [printing] { printing->showDialog(); });
    w.onShutdown([printing] { printing->shutdown(); });

    // Imports; the LAS window's "Select ... Curves" opens the log-type chooser of the open well.
    w.wire("MnuImportLAS", [&ctx] {
        showLasImport(ctx, [&ctx](QWidget* parent) {
            if (!ctx.view.session().isOpen())
                return;
            if (auto chosen = selectLogTypes(parent, ctx.view.session().dataPath, ctx.gateway))
                ctx.view.session().curveExtensions = *chosen;
        });
    });
    w.wire("MnuImportASCII", [&ctx] { showAsciiImport(ctx); });
    w.wire("MnuImportQdump", [&ctx] { importQdumpSingle(ctx); });
    w.wire("MnuImportQdump2", [&ctx] { importQdumpDual(ctx); });

    w.wire("mnuEditCurveDefs", [&ctx] { showCurveDefinitions(ctx); });
    w.wire("mnuEditScaleChanges", [&ctx] { showScaleChanges(ctx); });
    w.wire("MnuEditAddCurve", [&ctx] { showAddNewCurve(ctx); });
    w.wire("mnuEditCurves", [&ctx] { showDataEntry(ctx); });
    w.wire("MnuEditAdjustCurves", [&ctx] { showCurveAdjuster(ctx); });
    w.onShutdown([&ctx] { closeCurveTools(ctx); });

    // The header editor: editable in the full configuration, read-only under View in the viewer's.
    w.wire("mnuEditHeader", [&ctx] { showHeaderEditor(ctx); });

    // The dictionary is read at start-up and saved after every change; the shutdown saves what a
    // failed save left behind.
    auto dictionary = loadProgramDictionary(ctx);
    w.wire("MnuEditDictionary", [&ctx, dictionary] { showEditDictionary(ctx, *dictionary); });
    if (ctx.fullConfiguration)
        w.wire("Button11", [&ctx, dictionary] { showEditDictionary(ctx, *dictionary); });
    w.wire("MnuFileExpandSamples", [&ctx, dictionary] { expandSamplesCommand(ctx, *dictionary); });
    w.onShutdown([&ctx, dictionary] {
        if (Status s = dictionary->saveIfUnsaved(); !s)
            ctx.gateway.message(s.message(), Icon::Warning);
    });

    wireTransferAndMaintenance(w);
    // The live feed from the mud-logging unit writes the well: the full configuration's.
    if (ctx.fullConfiguration)
        installLiveFeed(w);
    return Status::success();
}

void wireTransferAndMaintenance(MainScreen& w) {
    AppContext& ctx = w.context();
    // Backup and restore; the toolbar's "Backup" and "Crop" belong to the full configuration.
    w.wire("MnuFileBackup0", [&ctx] { runEditorBackup(ctx); });
    w.wire("MnuFileBackup1", [&ctx] { runViewerBackup(ctx); });
    w.wire("mnuFileRestoreWell", [&ctx] { runRestore(ctx, true); });
    w.wire("Button5", [&ctx] { runRestore(ctx, true); });
    w.wire("MnuFileArchiveSettings", [&ctx] { showArchiveSettings(ctx); });
    // The office database: publish the open well, open a well from it, and its server's settings.
    wireOfficeMenu(w, std::make_shared<office::mariadb::MariaDbConnector>());
    // Depth-range maintenance.
    w.wire("mnuFileExtendDepth", [&ctx] { extendDepth(ctx); });
    w.wire("MnuFileSaveAs", [&ctx] { saveWellAs(ctx); });
    w.wire("MnuEditCrop", [&ctx] { cropDatabase(ctx, [&ctx] { return runEditorBackup(ctx); }); });
    w.wire("MnuEditDelRange", [&ctx] { openRangeErase(ctx); });
    if (ctx.fullConfiguration) {
        w.wire("Button4", [&ctx] { askBackupKind(ctx); });
        w.wire("Button10", [&ctx] { cropDatabase(ctx, [&ctx] { return runEditorBackup(ctx); }); });
    }
}

void openRangeErase(AppContext& ctx) {
    showRangeErase(ctx);
}

} // namespace zel::ui
