// What every window and dialog of the program receives: the open well's state and the
// platform services behind their interfaces.
#pragma once

#include <filesystem>

#include "platform/Choosers.h"
#include "platform/Clock.h"
#include "platform/Progress.h"
#include "platform/UserGateway.h"

class QWidget;

namespace zel {
class LogView;
class SymbolCatalog;
} // namespace zel

namespace zel::ui {

struct AppContext {
    LogView& view;          // the open well, its record window and scrolling
    UserGateway& gateway;   // message, question and input boxes
    FileChooser& chooser;   // file and folder choosers
    ProgressSink& progress; // hourglass pointer, progress bar, status text
    const Clock& clock;
    std::filesystem::path programDir; // the user's files, "send" and "recv" (ProgramDirs::home)
    bool fullConfiguration = false;   // editing enabled (--editor)
    QWidget* mainWindow = nullptr;    // parent of dialogs
    SymbolCatalog* catalog = nullptr; // names and pictures of every code, loaded at start-up
    // The installation's read-only files (ProgramDirs::shipped); empty when they are in programDir.
    std::filesystem::path shippedDir{};

    const std::filesystem::path& shipped() const { return shippedDir.empty() ? programDir : shippedDir; }
};

} // namespace zel::ui
