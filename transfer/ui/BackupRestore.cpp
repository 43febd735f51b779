/*
 * Connects the backup and restore menu commands to the backup and restore routines. Each command
 * opens a fresh settings file and ZIP archiver on the program directory and passes them, with the
 * gateway and progress, in an environment struct. Failures come back as a Status and are shown as
 * a critical message. A backup first writes the record window's pending changes and gets its copy
 * destination from the shared Copy to drive chooser through a callback. A restore takes its
 * archive from a .zelpack argument or a file dialog, holds a WellRewrite around the restore and
 * opens the restored well afterwards.
 */
#include "transfer/ui/BackupRestore.h"

#include <cctype>

#include "platform/qt/SettingsFile.h"
#include "transfer/Backup.h"
#include "transfer/Restore.h"
#include "transfer/archive/ZipArchiver.h"
#include "transfer/ui/CopyToDrive.h"
#include "view/LogView.h"
#include "view/WellRewrite.h"

namespace zel::ui {
namespace {

bool makeBackup(AppContext& ctx, bool viewer) {
    LogView& view = ctx.view;
    if (!view.session().isOpen()) {
        ctx.gateway.message(view.noWellMessage());
        return false;
    }
    if (!view.writeOpenWork())
        return false; // the window's changes could not be written; the user has been told
    SettingsFile settings(ctx.programDir);
    ZipArchiver archiver;
    BackupEnvironment env{ctx.programDir,
                          archiver,
                          settings,
                          ctx.gateway,
                          &ctx.progress,
                          [&ctx] {
                              // The chooser is shared across backups, so its folder and remembered
                              // drive carry over from the last use.
                              CopyToDrive& chooser = copyToDriveFor(ctx.mainWindow, ctx.gateway);
                              chooser.showChooser();
                              return chooser.GetPath();
                          },
                          nullptr};
    BackupResult result;
    Status s = viewer ? viewerBackup(env, view.session(), result) : editorBackup(env, view.session(), result);
    if (!s) {
        ctx.gateway.message(s.message(), Icon::Critical);
        return false;
    }
    if (!result.copied.empty())
        ctx.progress.status("Backup copied to " + result.copied.string());
    // True only when the result names a copied file; an empty copy path counts as not done, and no
    // status line is shown for it.
    return !result.copied.empty();
}

bool containsNoCase(const std::string& text, const std::string& part) {
    // Both copies are upper-cased byte by byte, and the unsigned char cast keeps bytes above 127
    // from reaching toupper as negative values. Example: "x.ZelPack" becomes "X.ZELPACK" and
    // contains ".ZELPACK".
    std::string a = text, b = part;
    for (char& c : a)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : b)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return a.find(b) != std::string::npos;
}

} // namespace

bool runEditorBackup(AppContext& ctx) {
    return makeBackup(ctx, false);
}

bool runViewerBackup(AppContext& ctx) {
    return makeBackup(ctx, true);
}

void askBackupKind(AppContext& ctx) {
    // Any answer other than Yes makes a viewer backup.
    if (ctx.gateway.ask(kAskBackupKind, Buttons::YesNo, Icon::Warning) == Answer::Yes)
        runEditorBackup(ctx);
    else
        runViewerBackup(ctx);
}

bool runRestore(AppContext& ctx, bool viewer, const std::string& argument) {
    std::string archive;
    // Only a viewer restore takes its archive from the argument; an editor restore always asks
    // through the file dialog.
    if (viewer && containsNoCase(argument, ".ZELPACK")) {
        archive = unquotedArgument(argument);
    } else {
        std::optional<std::string> chosen = ctx.chooser.openFile(kChooseArchive, {}, "All Files (*)");
        // A cancelled or empty choice returns false before the open well is touched.
        if (!chosen || chosen->empty())
            return false;
        archive = *chosen;
    }
    // The restore may replace the open well's own files: the window is written back first and
    // not written over them afterwards.
    WellRewrite rewrite(ctx.view);
    if (!rewrite)
        return false;
    SettingsFile settings(ctx.programDir);
    ZipArchiver archiver;
    RestoreEnvironment env{ctx.programDir, archiver, settings, ctx.gateway, &ctx.progress};
    // With a well open, its folder is passed as openHere; with none, the field keeps its default.
    if (ctx.view.session().isOpen())
        env.openHere = ctx.view.session().dataPath.parent_path();
    RestoreResult result;
    std::error_code ec;
    Status s = RestoreWell(env, std::filesystem::absolute(archive, ec), viewer, result);
    if (!s) {
        ctx.gateway.message(s.message(), Icon::Critical);
        return false;
    }
    // A cancelled restore is not an error: nothing is shown and no well is opened.
    if (result.cancelled)
        return false;
    return ctx.view.OpenOldFile(result.paths, LogKind::Well, &ctx.progress);
}

} // namespace zel::ui
