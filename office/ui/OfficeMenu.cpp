/*
 * Handlers behind the File menu's office entries, each reading a SettingsFile from the program
 * directory. Publishing first writes back pending edits and commits, then publishes the folder
 * that holds the open session's data file and reports a summary or a warning. Opening connects,
 * loads the server's wells, lets the user choose one in a window, pulls it and opens the resulting
 * folder. Wiring gives each menu entry its own copy of the shared connector.
 */
#include "office/ui/OfficeMenu.h"

#include "office/OfficeWellChoice.h"
#include "office/PublishToOffice.h"
#include "office/ui/OfficeSettingsWindow.h"
#include "office/ui/OpenFromOfficeWindow.h"
#include "platform/qt/SettingsFile.h"
#include "session/LogView.h"
#include "view/ui/MainScreen.h"

namespace zel::ui {

void publishOpenWell(AppContext& ctx, office::OfficeConnector& connector) {
    LogView& view = ctx.view;
    // With no well open, the user only gets a message.
    if (!view.session().isOpen()) {
        ctx.gateway.message(view.noWellMessage());
        return;
    }
    // The office gets the well as the user sees it: no edit left behind in the window or editor.
    if (!view.storePendingEdits() || !view.commit())
        return;
    SettingsFile settings(ctx.programDir);
    office::PublishReport report;
    Status s = office::publishToOffice(view.session().dataPath.parent_path(), settings, ctx.gateway,
                                       connector, &ctx.progress, report);
    // Clears the progress status line once the publish returns, whatever the outcome.
    ctx.progress.status("");
    if (!s)
        ctx.gateway.message(s.message(), Icon::Warning, "Publish to Office");
    else if (report.conflictWith.empty())
        ctx.gateway.message(office::publishSummary(report), Icon::Information, "Publish to Office");
}

void openFromOffice(AppContext& ctx, office::OfficeConnector& connector) {
    SettingsFile settings(ctx.programDir);
    std::unique_ptr<office::OfficeStore> store;
    office::OfficeWellChoice choice;
    Status s = office::connectToOffice(settings, ctx.gateway, connector, store);
    // The well list is loaded only if the connection succeeded; either failure ends in a single
    // warning.
    if (s)
        s = choice.load(*store);
    if (!s) {
        ctx.gateway.message(s.message(), Icon::Warning, "Open from Office");
        return;
    }
    if (choice.wells().empty()) {
        ctx.gateway.message("The office server " + store->where() + " holds no wells yet.", Icon::Information,
                            "Open from Office");
        return;
    }
    OpenFromOfficeWindow window(choice, ctx.gateway, ctx.mainWindow);
    if (window.exec() != QDialog::Accepted)
        return;
    std::filesystem::path folder;
    s = choice.pull(*store, window.chosen(), ctx.programDir, ctx.gateway, &ctx.progress, folder);
    ctx.progress.status("");
    if (!s) {
        ctx.gateway.message(s.message(), Icon::Warning, "Open from Office");
        return;
    }
    // A successful pull that gives back no folder opens nothing.
    if (!folder.empty())
        ctx.view.openDirectory(folder, &ctx.progress);
}

void showOfficeSettings(AppContext& ctx, office::OfficeConnector& connector) {
    SettingsFile settings(ctx.programDir);
    OfficeSettingsWindow window(settings, ctx.gateway, connector, ctx.mainWindow);
    window.exec();
}

void wireOfficeMenu(MainScreen& w, std::shared_ptr<office::OfficeConnector> connector) {
    AppContext& ctx = w.context();
    // ctx is captured by reference, so it must outlive the menu entries. Each lambda holds its own
    // copy of the shared_ptr, which keeps the connector alive.
    w.wire("MnuFilePublishOffice", [&ctx, connector] { publishOpenWell(ctx, *connector); });
    w.wire("MnuFileOpenOffice", [&ctx, connector] { openFromOffice(ctx, *connector); });
    w.wire("MnuFileOfficeSettings", [&ctx, connector] { showOfficeSettings(ctx, *connector); });
}

} // namespace zel::ui
