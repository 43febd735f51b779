// The menu entries and toolbar buttons of backup and restore in the window program.
#pragma once

#include <string>

#include "session/ui/AppContext.h"

namespace zel::ui {

inline constexpr const char* kAskBackupKind =
    "Do you want a ZEL Editor backup?\nSelect 'No' for Viewer backup.";
inline constexpr const char* kChooseArchive = "Please Select a ZIP File";

// "Backup To ZEL_Ruri": the open well's record window is written back, then the editor
// backup is made and copied to the folder chosen in "Copy to drive". True when the copy was made.
bool runEditorBackup(AppContext& ctx);
// "Backup To Viewer" (F2): the viewer package of the open well.
bool runViewerBackup(AppContext& ctx);
// The toolbar's "Backup": asks which kind.
void askBackupKind(AppContext& ctx);

// "Restore" (F3) and the archive named on the command line: an argument naming a ".zelpack"
// file (with or without quotes around it) is restored directly; otherwise the user picks the
// archive. The restored well is opened. True when it is open.
bool runRestore(AppContext& ctx, bool viewer, const std::string& argument = {});

} // namespace zel::ui
